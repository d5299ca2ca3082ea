#pragma once

#include <string>

// The program's one audio device, shared by waves, music and CD audio: opened on first use,
// closed at exit. It runs at 44.1 kHz with 16-bit little-endian stereo samples, the format of CD
// audio, so CD sectors mix in unconverted; it has one mixer channel, for waves.
namespace audio_device {
inline constexpr int kRate = 44100;
inline constexpr int kChannels = 2;
inline constexpr int kBytesPerFrame = 4;

// Opens the device on the first call. No device (no sound card, no sound server) fails quickly,
// and every later call gives the same answer without trying again.
bool Open();
// Whether the device is open now; never tries to open it.
bool IsOpen();
// Whether `path` names a regular file, which can be read without waiting (a FIFO or a device
// could block the show), and a path that can name a file (platform/system/FileTest).
bool IsPlayableFile(const std::string& path);
// Makes sure the device, once open, is closed only after the caller's own static objects: call
// it from the constructor of a static object that uses the device.
void KeepUntilExit();
}  // namespace audio_device
