/*
 * Gives each setup dialog control that the program addresses a number, and declares the template
 * in which Dialog1.cpp joins these numbers to kinds, positions and styles.
 */
#pragma once

#include "platform/ui/DialogTemplate.h"

// The screen saver's setup dialog.
enum class SetupDialogControl {
  DisplayInterval = 101,
  EnlargeToFit = 102,
  SetWallpaper = 103,
  OnePicture = 104,
  LibraryList = 105,
  NewLibrary = 106,
  EditLibrary = 107,
  DeleteLibrary = 108,
  PicturesGroup = 109,
  Look3d = 110,
  FourPictures = 111,
  NinePictures = 112,
  RandomPictures = 113,
  Effects = 115,
  CdAudio = 116,
  PlaySounds = 117,
  DisplayFileNames = 118,
  Palette = 125,
  Heading = 127,
};

extern const DialogTemplate Dialog1;
