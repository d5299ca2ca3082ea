/*
 * Converts between disc sectors and the text of the three MCI time formats. Parsing splits the
 * text at colons, turns the fields into frames, and accepts only sectors from the first track's
 * start to the lead-out; formatting goes the other way. Sectors and frames are the same unit, 75
 * to the second, and milliseconds and msf are shifted by the two-second offset.
 */
#include "platform/mci/CdTime.h"

#include <charconv>
#include <cstdio>

#include "platform/mci/MciWords.h"

namespace {

constexpr int32_t kFramesPerSecond = 75;
// Msf time 00:00:00 lies two seconds before the first sector.
constexpr int32_t kMsfOffset = 2 * kFramesPerSecond;

// Splits at colons into exactly `most` numbers, zeros filling the end: "6" with most 4 gives 6, 0,
// 0, 0. An empty, negative or non-numeric field, or one field too many, gives none.
std::optional<std::vector<int>> colonFields(std::string_view text, std::size_t most) {
  std::vector<int> fields;
  while (true) {
    const std::size_t colon = text.find(':');
    const std::string_view field = text.substr(0, colon);
    int value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (field.empty() || error != std::errc() || end != field.data() + field.size() || value < 0) return std::nullopt;
    fields.push_back(value);
    if (fields.size() > most) return std::nullopt;
    if (colon == std::string_view::npos) break;
    text.remove_prefix(colon + 1);
  }
  fields.resize(most, 0);
  return fields;
}

// Minutes are not carried into hours: 276900 frames give "61:32:00".
std::string minutesSecondsFrames(int32_t frames) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", int(frames / (60 * kFramesPerSecond)),
                int(frames / kFramesPerSecond % 60), int(frames % kFramesPerSecond));
  return text;
}

}  // namespace

std::optional<CdTimeFormat> CdTimeFormatNamed(std::string_view name) {
  if (SameMciWord(name, "milliseconds") || SameMciWord(name, "ms")) return CdTimeFormat::Milliseconds;
  if (SameMciWord(name, "msf")) return CdTimeFormat::Msf;
  if (SameMciWord(name, "tmsf")) return CdTimeFormat::Tmsf;
  return std::nullopt;
}

std::optional<int32_t> ParseCdPosition(std::string_view text, CdTimeFormat format, const CdToc& toc) {
  // startOf() indexes the vector unchecked, so an empty table must stop here.
  if (toc.trackCount() == 0) return std::nullopt;
  int64_t sector = 0;
  switch (format) {
    case CdTimeFormat::Milliseconds: {
      const auto fields = colonFields(text, 1);
      if (!fields) return std::nullopt;
      // 3692000 ms is 276900 frames, less 150 is sector 276750; 64 bits keep the product from
      // overflowing.
      sector = int64_t((*fields)[0]) * kFramesPerSecond / 1000 - kMsfOffset;
      break;
    }
    case CdTimeFormat::Msf: {
      const auto fields = colonFields(text, 3);
      if (!fields) return std::nullopt;
      // Seconds and frames may exceed 59 and 74: "0:90" is 6750 - 150 = sector 6600.
      sector = (int64_t((*fields)[0]) * 60 + (*fields)[1]) * kFramesPerSecond + (*fields)[2] - kMsfOffset;
      break;
    }
    case CdTimeFormat::Tmsf: {
      const auto fields = colonFields(text, 4);
      if (!fields) return std::nullopt;
      const int track = (*fields)[0];
      if (track < toc.firstTrack || track > toc.lastTrack()) return std::nullopt;
      // "05:02:10:33" gives 130 * 75 + 33 = 9783 sectors past the start of track 5.
      const int64_t offset = (int64_t((*fields)[1]) * 60 + (*fields)[2]) * kFramesPerSecond + (*fields)[3];
      sector = toc.startOf(track) + offset;
      break;
    }
  }
  // The lead-out itself passes, because a play may end there.
  if (sector < toc.startOf(toc.firstTrack) || sector > toc.leadout) return std::nullopt;
  return int32_t(sector);
}

std::string FormatCdPosition(int32_t sector, CdTimeFormat format, const CdToc& toc) {
  switch (format) {
    case CdTimeFormat::Milliseconds: return std::to_string(int64_t(sector + kMsfOffset) * 1000 / kFramesPerSecond);
    case CdTimeFormat::Msf: return minutesSecondsFrames(sector + kMsfOffset);
    case CdTimeFormat::Tmsf: break;
  }
  if (toc.trackCount() == 0) return std::string();
  int track = toc.firstTrack;
  while (track < toc.lastTrack() && sector >= toc.startOf(track + 1)) ++track;
  char text[8];
  std::snprintf(text, sizeof text, "%02d:", track % 100);
  return text + minutesSecondsFrames(sector - toc.startOf(track));
}

std::string FormatCdLength(int32_t sectors, CdTimeFormat format) {
  if (format == CdTimeFormat::Milliseconds) return std::to_string(int64_t(sectors) * 1000 / kFramesPerSecond);
  return minutesSecondsFrames(sectors);
}
