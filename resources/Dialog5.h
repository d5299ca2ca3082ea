/*
 * Numbers the main dialog's addressed controls and declares the template that Dialog5.cpp builds
 * from them.
 */
#pragma once

#include "platform/ui/DialogTemplate.h"

// The main dialog.
enum class MainDialogControl {
  DisplayInterval = 101,
  EnlargeToFit = 102,
  DisplayModeGroup = 103,
  OnePicture = 104,
  LibraryList = 105,
  NewLibrary = 106,
  EditLibrary = 107,
  DeleteLibrary = 108,
  PicturesGroup = 109,
  AdvanceGroup = 110,
  FourPictures = 111,
  NinePictures = 112,
  RandomPictures = 113,
  Look3d = 114,
  Effects = 115,
  CdAudio = 116,
  PlaySounds = 117,
  DisplayFileNames = 118,
  // The template gives Start the default-button style and has no IDOK or IDCANCEL control.
  Start = 119,
  Exit = 120,
  WindowMode = 121,
  FullScreenMode = 122,
  AutomaticAdvance = 123,
  ManualAdvance = 124,
  Palette = 125,
  InstallSaver = 126,
};

extern const DialogTemplate Dialog5;
