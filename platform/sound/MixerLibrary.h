#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

// The functions of SDL and SDL_mixer that the program calls, bound when the audio device is
// first opened: a run without sounds or the CD never loads the libraries, nor the sound
// servers' clients, the synthesiser and the decoders that they pull in.
struct MixerLibrary {
  decltype(&::SDL_SetHint) SDL_SetHint = nullptr;
  decltype(&::SDL_InitSubSystem) SDL_InitSubSystem = nullptr;
  decltype(&::SDL_QuitSubSystem) SDL_QuitSubSystem = nullptr;
  decltype(&::Mix_OpenAudioDevice) Mix_OpenAudioDevice = nullptr;
  decltype(&::Mix_CloseAudio) Mix_CloseAudio = nullptr;
  decltype(&::Mix_Init) Mix_Init = nullptr;
  decltype(&::Mix_Quit) Mix_Quit = nullptr;
  decltype(&::Mix_AllocateChannels) Mix_AllocateChannels = nullptr;
  decltype(&::Mix_GetSoundFonts) Mix_GetSoundFonts = nullptr;
  decltype(&::Mix_SetSoundFonts) Mix_SetSoundFonts = nullptr;
  decltype(&::Mix_LoadWAV) Mix_LoadWAV = nullptr;
  decltype(&::Mix_QuickLoad_RAW) Mix_QuickLoad_RAW = nullptr;
  decltype(&::Mix_FreeChunk) Mix_FreeChunk = nullptr;
  decltype(&::Mix_PlayChannel) Mix_PlayChannel = nullptr;
  decltype(&::Mix_Playing) Mix_Playing = nullptr;
  decltype(&::Mix_HaltChannel) Mix_HaltChannel = nullptr;
  decltype(&::Mix_LoadMUS) Mix_LoadMUS = nullptr;
  decltype(&::Mix_FreeMusic) Mix_FreeMusic = nullptr;
  decltype(&::Mix_PlayMusic) Mix_PlayMusic = nullptr;
  decltype(&::Mix_HaltMusic) Mix_HaltMusic = nullptr;
  decltype(&::Mix_HookMusicFinished) Mix_HookMusicFinished = nullptr;
  decltype(&::Mix_SetPostMix) Mix_SetPostMix = nullptr;
};

// The bound functions, or null when SDL_mixer is not installed or lacks one of them (the same
// as no audio device). Loads on the first call only.
const MixerLibrary* LoadMixerLibrary();

// The bound functions, once LoadMixerLibrary has given them (the audio device is open).
const MixerLibrary& Mixer();
