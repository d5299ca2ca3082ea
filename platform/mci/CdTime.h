#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A disc's table of contents: where each track starts, in sectors (75 to the second) from the
// start of the program area, and where the lead-out starts.
struct CdToc {
  int firstTrack = 1;
  std::vector<int32_t> starts;  // the first track's start first
  int32_t leadout = 0;

  int trackCount() const { return int(starts.size()); }
  int lastTrack() const { return firstTrack + trackCount() - 1; }
  int32_t startOf(int track) const { return starts[track - firstTrack]; }
};

// The time formats of the "cdaudio" device. Milliseconds and msf (minutes:seconds:frames) count
// from the start of the disc, two seconds before the first sector; tmsf
// (tracks:minutes:seconds:frames) counts within a track. Its default is msf.
enum class CdTimeFormat { Milliseconds, Msf, Tmsf };

std::optional<CdTimeFormat> CdTimeFormatNamed(std::string_view name);

// A position as a command gives it ("from 05:02:10:33", "to 6"), as a sector, or none when it
// is not a position on this disc. Fields left off at the end are 0: in tmsf, "6" is the start
// of track 6. The end of the disc is the lead-out, which no track number names.
std::optional<int32_t> ParseCdPosition(std::string_view text, CdTimeFormat format, const CdToc& toc);

// A position as the device answers it: "05:02:10:33" in tmsf, "61:32:00" in msf, "3692000" in
// milliseconds. A position at the lead-out counts as the end of the last track.
std::string FormatCdPosition(int32_t sector, CdTimeFormat format, const CdToc& toc);

// A length in sectors: milliseconds as a decimal number, mm:ss:ff in msf and tmsf.
std::string FormatCdLength(int32_t sectors, CdTimeFormat format);
