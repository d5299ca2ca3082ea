/*
 * Fills a table of function pointers from the mixer's shared library at run time, so the program
 * can start without that library. LoadMixerLibrary gives the table or null, and the audio device
 * makes that first call when it is opened. Code that plays sound then uses Mixer.
 */
#include "platform/sound/MixerLibrary.h"

#include "platform/system/SharedLibrary.h"

namespace {

// SDL_mixer's dependencies include SDL itself, where its SDL_ functions are found.
bool bind(const SharedLibrary& library, MixerLibrary& m) {
  // The chain stops at the first function that cannot be bound and reports failure, so a partly
  // filled table never counts as success.
  return LUMAVIST_BIND(library, m, SDL_SetHint) && LUMAVIST_BIND(library, m, SDL_InitSubSystem) &&
         LUMAVIST_BIND(library, m, SDL_QuitSubSystem) && LUMAVIST_BIND(library, m, Mix_OpenAudioDevice) &&
         LUMAVIST_BIND(library, m, Mix_CloseAudio) && LUMAVIST_BIND(library, m, Mix_Init) &&
         LUMAVIST_BIND(library, m, Mix_Quit) && LUMAVIST_BIND(library, m, Mix_AllocateChannels) &&
         LUMAVIST_BIND(library, m, Mix_GetSoundFonts) && LUMAVIST_BIND(library, m, Mix_SetSoundFonts) &&
         LUMAVIST_BIND(library, m, Mix_LoadWAV) && LUMAVIST_BIND(library, m, Mix_QuickLoad_RAW) &&
         LUMAVIST_BIND(library, m, Mix_FreeChunk) && LUMAVIST_BIND(library, m, Mix_PlayChannel) &&
         LUMAVIST_BIND(library, m, Mix_Playing) && LUMAVIST_BIND(library, m, Mix_HaltChannel) &&
         LUMAVIST_BIND(library, m, Mix_LoadMUS) && LUMAVIST_BIND(library, m, Mix_FreeMusic) &&
         LUMAVIST_BIND(library, m, Mix_PlayMusic) && LUMAVIST_BIND(library, m, Mix_HaltMusic) &&
         LUMAVIST_BIND(library, m, Mix_HookMusicFinished) && LUMAVIST_BIND(library, m, Mix_SetPostMix);
}

}  // namespace

const MixerLibrary* LoadMixerLibrary() { return BoundFunctions<MixerLibrary>(LUMAVIST_MIXER_SONAME, bind); }

// Dereferences without a test, so the caller must first have seen audio_device::Open succeed, as
// MixerMusicPlayer does before it loads music.
const MixerLibrary& Mixer() { return *LoadMixerLibrary(); }
