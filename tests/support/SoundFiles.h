#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

// Sound files that tests write, in the audio device's format (44.1 kHz, 16-bit stereo), and a
// reader of what the disk audio driver wrote.
using Samples = std::vector<int16_t>;  // interleaved left, right

// `frames` stereo frames of a pattern that no other sound or silence produces: a sawtooth whose
// step is `step`, so that two sounds of different steps are told apart by their samples.
Samples Signature(int frames, int step);
// A sine tone of `frequency` Hz.
Samples Tone(int frames, double frequency, int amplitude = 12000);

void WriteWave(const std::filesystem::path& path, const Samples& samples);
// A standard MIDI file that plays middle C loudly for `seconds` on a piano.
void WriteMidi(const std::filesystem::path& path, double seconds);
// An Ogg Vorbis file of the samples.
void WriteOgg(const std::filesystem::path& path, const Samples& samples);
// A CUE sheet and its BIN file (named after it) with one audio track per entry; each track is
// padded with silence to whole sectors.
void WriteCueBin(const std::filesystem::path& cuePath, const std::vector<Samples>& tracks);

// Where `part` begins in `output`, in samples, searching from `from`; -1 when it is not there.
long FindSamples(const Samples& output, const Samples& part, long from = 0);
// The first sample at or after `from` whose magnitude reaches `level`; -1 when none does.
long FirstLoudSample(const Samples& output, long from, int level = 2000);
// How often the left channel crosses zero in `count` samples from `from` on: a tone of f Hz
// crosses 2 f times a second.
long ZeroCrossings(const Samples& output, long from, long count);

// What SDL's disk audio driver has written to its file since this object was made, read as it
// grows.
class DiskAudioOutput {
 public:
  explicit DiskAudioOutput(std::filesystem::path path);
  // Reads what has been added to the file.
  const Samples& refresh();
  // Refreshes until `found` gives a sample index (not -1) or the audio thread has had ample time
  // (`patience` iterations of 20 ms); the index, or -1.
  long waitFor(const std::function<long(const Samples&)>& found, int patience = 1500);

 private:
  std::filesystem::path path_;
  std::uintmax_t offset_;
  Samples samples_;
};
