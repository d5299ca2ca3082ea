/*
 * Builds interleaved 16-bit stereo samples and writes them as WAV, Ogg Vorbis or CUE/BIN files,
 * plus a small MIDI file made from note events. The search functions look for such samples in
 * captured output, which DiskAudioOutput supplies by reading a growing raw file from where it last
 * stopped. Positions are indexes into the interleaved samples, so an even index is a left sample
 * and half of it is the frame number. The writers throw std::runtime_error when the file cannot be
 * written.
 */
#include "support/SoundFiles.h"

#include <vorbis/vorbisenc.h>

#include <QCoreApplication>

#include <chrono>
#include <thread>

#include <algorithm>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <stdexcept>

#include "support/Bytes.h"

namespace {

constexpr int kRate = 44100;
// A CD audio sector has 2352 bytes: 1176 samples, or 588 stereo frames, which makes 75 sectors a
// second.
constexpr std::size_t kSectorSamples = 2352 / 2;

void writeBytes(const std::filesystem::path& path, const void* data, std::size_t size) {
  std::ofstream out(path, std::ios::binary);
  out.write(static_cast<const char*>(data), std::streamsize(size));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

// MIDI stores its chunk lengths with the highest byte first.
void putBig32(Bytes& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(value >> shift));
}

// A MIDI variable-length quantity.
void putQuantity(Bytes& out, uint32_t value) {
  // The last group keeps its top bit clear, which ends the quantity; higher groups go in front
  // with the bit set. 960 becomes 0x87 0x40.
  Bytes groups{uint8_t(value & 0x7F)};
  while (value >>= 7) groups.insert(groups.begin(), uint8_t(0x80 | (value & 0x7F)));
  out.insert(out.end(), groups.begin(), groups.end());
}

}  // namespace

Samples Signature(int frames, int step) {
  Samples samples;
  for (int i = 0; i < frames; ++i) {
    // For a step that is not negative, values stay within 4000 to 19999, so silence never matches.
    // Step 7 begins 4000, -4000, 4007, -4007.
    const auto value = int16_t(4000 + (i * step) % 16000);
    samples.push_back(value);
    samples.push_back(int16_t(-value));
  }
  return samples;
}

Samples Tone(int frames, double frequency, int amplitude) {
  Samples samples;
  for (int i = 0; i < frames; ++i) {
    const auto value = int16_t(amplitude * std::sin(2 * std::numbers::pi * frequency * i / kRate));
    samples.push_back(value);
    samples.push_back(value);
  }
  return samples;
}

void WriteWave(const std::filesystem::path& path, const Samples& samples) {
  const uint32_t dataBytes = uint32_t(samples.size() * 2);
  Bytes bytes{'R', 'I', 'F', 'F'};
  // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for
  // the data chunk's header make 36.
  put32(bytes, 36 + dataBytes);
  bytes.insert(bytes.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  put32(bytes, 16);
  put16(bytes, 1);  // PCM
  put16(bytes, 2);
  put32(bytes, kRate);
  put32(bytes, kRate * 4);
  put16(bytes, 4);
  put16(bytes, 16);
  bytes.insert(bytes.end(), {'d', 'a', 't', 'a'});
  put32(bytes, dataBytes);
  for (int16_t sample : samples) put16(bytes, uint16_t(sample));
  writeBytes(path, bytes.data(), bytes.size());
}

void WriteMidi(const std::filesystem::path& path, double seconds) {
  // Format 0, 480 ticks a quarter note at the default 120 beats a minute: 960 ticks a second.
  // Piano; a chord of three notes on, held for the length, then off; the track's end.
  Bytes track{0x00, 0xC0, 0x00, 0x00, 0x90, 60, 0x7F, 0x00, 0x90, 64, 0x7F, 0x00, 0x90, 67, 0x7F};
  // The delay before the first note-off is what holds the chord: 0.5 seconds gives 480 ticks.
  putQuantity(track, uint32_t(seconds * 960));
  track.insert(track.end(), {0x80, 60, 0x40, 0x00, 0x80, 64, 0x40, 0x00, 0x80, 67, 0x40, 0x00, 0xFF, 0x2F, 0x00});
  Bytes bytes{'M', 'T', 'h', 'd'};
  putBig32(bytes, 6);
  bytes.insert(bytes.end(), {0x00, 0x00, 0x00, 0x01, 0x01, 0xE0});
  bytes.insert(bytes.end(), {'M', 'T', 'r', 'k'});
  putBig32(bytes, uint32_t(track.size()));
  bytes.insert(bytes.end(), track.begin(), track.end());
  writeBytes(path, bytes.data(), bytes.size());
}

void WriteOgg(const std::filesystem::path& path, const Samples& samples) {
  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, 2, kRate, 0.5f) != 0) throw std::runtime_error("vorbis encoder");
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block block;
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, 1);
  std::ofstream out(path, std::ios::binary);
  ogg_page page;
  auto writePage = [&] {
    out.write(reinterpret_cast<const char*>(page.header), page.header_len);
    out.write(reinterpret_cast<const char*>(page.body), page.body_len);
  };
  ogg_packet header, headerComment, headerCode;
  vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
  // A Vorbis stream must open with these three packets in this order. The flush after them ends
  // their page, so audio starts on a new one.
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &headerComment);
  ogg_stream_packetin(&stream, &headerCode);
  while (ogg_stream_flush(&stream, &page)) writePage();

  const std::size_t frames = samples.size() / 2;
  for (std::size_t done = 0;;) {
    // 2500 frames go in as 1024, 1024, 452 and then 0. Reporting 0 frames tells the encoder that
    // the input has ended, so the last pass still has to drain its blocks before the loop stops.
    const std::size_t count = std::min<std::size_t>(1024, frames - done);
    if (count > 0) {
      float** buffer = vorbis_analysis_buffer(&dsp, int(count));
      for (std::size_t i = 0; i < count; ++i)
        for (int c = 0; c < 2; ++c) buffer[c][i] = samples[2 * (done + i) + c] / 32768.0f;
    }
    vorbis_analysis_wrote(&dsp, int(count));
    done += count;
    ogg_packet packet;
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page)) writePage();
      }
    }
    if (count == 0) break;
  }
  while (ogg_stream_flush(&stream, &page)) writePage();
  // The block and the encoder state refer to info, so info is cleared last.
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

void WriteCueBin(const std::filesystem::path& cuePath, const std::vector<Samples>& tracks) {
  std::filesystem::path binPath = cuePath;
  binPath.replace_extension(".bin");
  Samples bin;
  std::string cue = "FILE \"" + binPath.filename().string() + "\" BINARY\n";
  for (std::size_t t = 0; t < tracks.size(); ++t) {
    // Taken before the track is appended, so it is the track's first sector. At 4500 sectors a
    // minute, sector 4575 is written as 01:01:00.
    const std::size_t sector = bin.size() / kSectorSamples;
    char line[96];
    std::snprintf(line, sizeof line, "  TRACK %02zu AUDIO\n    INDEX 01 %02zu:%02zu:%02zu\n", t + 1, sector / 4500,
                  sector / 75 % 60, sector % 75);
    cue += line;
    bin.insert(bin.end(), tracks[t].begin(), tracks[t].end());
    // Rounds up to a whole sector, 1177 samples to 2352, so that the next track starts exactly
    // where its index says.
    bin.resize((bin.size() + kSectorSamples - 1) / kSectorSamples * kSectorSamples, 0);
  }
  Bytes bytes;
  for (int16_t sample : bin) put16(bytes, uint16_t(sample));
  writeBytes(binPath, bytes.data(), bytes.size());
  writeBytes(cuePath, cue.data(), cue.size());
}

long FindSamples(const Samples& output, const Samples& part, long from) {
  // An empty part would match anywhere, so it counts as not found; the range check keeps the start
  // iterator valid.
  if (part.empty() || from < 0 || std::size_t(from) > output.size()) return -1;
  const auto found = std::search(output.begin() + from, output.end(), part.begin(), part.end());
  return found == output.end() ? -1 : long(found - output.begin());
}

long FirstLoudSample(const Samples& output, long from, int level) {
  for (std::size_t i = std::size_t(std::max(from, 0L)); i < output.size(); ++i)
    if (std::abs(int(output[i])) >= level) return long(i);
  return -1;
}

// Compares every second sample with the one before it on the same channel, so an even `from` is
// needed for the left one. Zero counts as positive, and one second is a count of 88200.
long ZeroCrossings(const Samples& output, long from, long count) {
  long crossings = 0;
  for (long i = from + 2; i < from + count && std::size_t(i) < output.size(); i += 2)
    if ((output[i] < 0) != (output[i - 2] < 0)) ++crossings;
  return crossings;
}

// Starts at the file's present end, or at 0 when there is no file yet. Rounding down to 4 bytes,
// one stereo frame, keeps left and right from being swapped.
DiskAudioOutput::DiskAudioOutput(std::filesystem::path path) : path_(std::move(path)) {
  std::error_code missing;
  offset_ = std::filesystem::file_size(path_, missing);
  if (missing) offset_ = 0;
  offset_ &= ~std::uintmax_t(3);
}

const Samples& DiskAudioOutput::refresh() {
  std::ifstream in(path_, std::ios::binary);
  in.seekg(std::streamoff(offset_));
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The driver may be in the middle of a frame. Of 10 new bytes 8 are taken, and the offset moves
  // by 8, so the other 2 are read again next time.
  const std::size_t whole = bytes.size() & ~std::size_t(3);
  for (std::size_t i = 0; i < whole; i += 2)
    samples_.push_back(int16_t(uint8_t(bytes[i]) | uint8_t(bytes[i + 1]) << 8));
  offset_ += whole;
  return samples_;
}

// Handles Qt events on each pass, so that work queued for this thread goes on during the wait.
// `found` gets all samples collected so far, not just the new ones.
long DiskAudioOutput::waitFor(const std::function<long(const Samples&)>& found, int patience) {
  for (int i = 0; i < patience; ++i) {
    QCoreApplication::processEvents();
    if (const long at = found(refresh()); at >= 0) return at;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return -1;
}
