/*
 * Wraps a device context so that drawing and state calls are appended to a shared DcLog before the
 * wrapped context carries them out. Memory contexts made through it are wrapped too and write to
 * the same log, which keeps one order across them. The log can also change an answer: it can
 * refuse compatible contexts or bitmaps, or claim another colour depth. Calls the wrapped context
 * makes on itself are not logged, so a BitBlt it turns into a PatBlt shows up once.
 */
#include "platform/gdi/RecordingDC.h"

#include <utility>

// The text comes last, in quotes, and is left out when empty: args 0 and 5 with text Hi give
// window TextOut(0, 5, "Hi").
std::string DcCall::describe() const {
  std::string out = dc + " " + name + "(";
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (i) out += ", ";
    out += std::to_string(args[i]);
  }
  if (!text.empty()) out += (args.empty() ? "\"" : ", \"") + text + "\"";
  return out + ")";
}

// Gives copies in call order, so the result stays as it is when more calls are logged.
std::vector<DcCall> DcLog::named(std::string_view name) const {
  std::vector<DcCall> found;
  for (const DcCall& call : calls)
    if (call.name == name) found.push_back(call);
  return found;
}

// Borrows the inner context: owned_ stays empty, and the caller must keep both it and the log
// alive.
RecordingDC::RecordingDC(DeviceContext& inner, DcLog& log, std::string name)
    : inner_(inner), log_(log), name_(std::move(name)) {}

// owned_ is declared before inner_ and so is set first; inner_ can then refer to what it holds.
// The pointer must not be null.
RecordingDC::RecordingDC(std::unique_ptr<DeviceContext> inner, DcLog& log, std::string name)
    : owned_(std::move(inner)), inner_(*owned_), log_(log), name_(std::move(name)) {}

// The reference points into the log's vector, so it is good only until the next call is recorded,
// which may move the elements.
DcCall& RecordingDC::record(std::string name, std::vector<int64_t> args, std::string text) {
  log_.calls.push_back({name_, std::move(name), std::move(args), std::move(text)});
  return log_.calls.back();
}

bool RecordingDC::BitBlt(int x, int y, int width, int height, DeviceContext& source, int sourceX, int sourceY,
                         uint32_t rop) {
  // A source that is not a recording context is logged with an empty name.
  const auto* recorded = dynamic_cast<const RecordingDC*>(&source);
  DcCall& call = record("BitBlt", {x, y, width, height, sourceX, sourceY, rop}, recorded ? recorded->name() : "");
  const Bitmap* from = source.surface();
  // Only SRCCOPY is checked, in units and in 64 bits so that the sums cannot overflow: from a
  // source 10 units wide, sourceX 4 with width 7 ends at 11 and sets the flag. This must happen
  // before forwarding, while the reference to the entry is still good.
  if (rop == SRCCOPY && width > 0 && height > 0 && from)
    call.readOutsideSource = sourceX < 0 || sourceY < 0 || int64_t{sourceX} + width > from->logicalWidth() ||
                             int64_t{sourceY} + height > from->logicalHeight();
  // A recording source needs no unwrapping for RasterDC, which asks it only for surface(), and
  // that is forwarded.
  return inner_.BitBlt(x, y, width, height, source, sourceX, sourceY, rop);
}

bool RecordingDC::PatBlt(int x, int y, int width, int height, uint32_t rop) {
  record("PatBlt", {x, y, width, height, rop});
  return inner_.PatBlt(x, y, width, height, rop);
}

std::unique_ptr<DeviceContext> RecordingDC::CreateCompatibleDC() {
  record("CreateCompatibleDC", {});
  // The call is logged before it is refused, so the log shows the attempt.
  if (log_.refuseCompatibleDC) return nullptr;
  auto made = inner_.CreateCompatibleDC();
  if (!made) return nullptr;
  // The counter lives in the shared log and rises only for contexts really made, so names do not
  // repeat even when a memory context makes another. The log must outlive them all.
  return std::make_unique<RecordingDC>(std::move(made), log_, "memory " + std::to_string(++log_.memoryContexts));
}

std::unique_ptr<Bitmap> RecordingDC::CreateCompatibleBitmap(int width, int height) {
  record("CreateCompatibleBitmap", {width, height});
  if (log_.refuseCompatibleBitmap) return nullptr;
  return inner_.CreateCompatibleBitmap(width, height);
}

Bitmap* RecordingDC::SelectObject(Bitmap& bitmap) {
  // The bitmap, font and pen overloads all log the name SelectObject with two numbers; only the
  // values tell them apart.
  record("SelectObject", {bitmap.logicalWidth(), bitmap.logicalHeight()});
  return inner_.SelectObject(bitmap);
}

int RecordingDC::StretchDIBits(int x, int y, int width, int height, int sourceX, int sourceY, int sourceWidth,
                               int sourceHeight, std::span<const uint8_t> dib, std::size_t bitsOffset, unsigned usage,
                               uint32_t rop) {
  record("StretchDIBits", {x, y, width, height, sourceX, sourceY, sourceWidth, sourceHeight,
                           static_cast<int64_t>(dib.size()), static_cast<int64_t>(bitsOffset), usage, rop});
  return inner_.StretchDIBits(x, y, width, height, sourceX, sourceY, sourceWidth, sourceHeight, dib, bitsOffset, usage,
                              rop);
}

int RecordingDC::SetDIBitsToDevice(int x, int y, int width, int height, int sourceX, int sourceY, unsigned firstScan,
                                   unsigned scanCount, std::span<const uint8_t> dib, std::size_t bitsOffset,
                                   unsigned usage) {
  record("SetDIBitsToDevice", {x, y, width, height, sourceX, sourceY, firstScan, scanCount,
                               static_cast<int64_t>(dib.size()), static_cast<int64_t>(bitsOffset), usage});
  return inner_.SetDIBitsToDevice(x, y, width, height, sourceX, sourceY, firstScan, scanCount, dib, bitsOffset, usage);
}

void RecordingDC::DrawWith(BandThreads* threads) { inner_.DrawWith(threads); }

int RecordingDC::SetStretchBltMode(int mode) {
  record("SetStretchBltMode", {mode});
  return inner_.SetStretchBltMode(mode);
}

Palette* RecordingDC::SelectPalette(Palette* palette, bool forceBackground) {
  // -1 stands for a null palette, which keeps it apart from an empty one, logged as 0.
  record("SelectPalette", {palette ? static_cast<int64_t>(palette->entries().size()) : -1, forceBackground});
  return inner_.SelectPalette(palette, forceBackground);
}

unsigned RecordingDC::RealizePalette() {
  record("RealizePalette", {});
  return inner_.RealizePalette();
}

COLORREF RecordingDC::GetNearestColor(COLORREF color) {
  record("GetNearestColor", {color});
  return inner_.GetNearestColor(color);
}

int RecordingDC::GetDeviceCaps(int index) {
  record("GetDeviceCaps", {index});
  // Changes only the reported depth; the wrapped context goes on drawing as before.
  if (index == BITSPIXEL && log_.bitsPerPixel) return log_.bitsPerPixel;
  return inner_.GetDeviceCaps(index);
}

int RecordingDC::GetDIBits(const Bitmap& bitmap, unsigned firstScan, unsigned scanCount, std::span<uint8_t> dib,
                           std::size_t bitsOffset, unsigned usage) {
  // The size here is in pixels, unlike the units logged when a bitmap is selected.
  record("GetDIBits", {bitmap.width(), bitmap.height(), firstScan, scanCount, static_cast<int64_t>(dib.size()),
                       static_cast<int64_t>(bitsOffset), usage});
  return inner_.GetDIBits(bitmap, firstScan, scanCount, dib, bitsOffset, usage);
}

Font* RecordingDC::SelectObject(Font& font) {
  record("SelectObject", {font.cellHeight(), font.weight()});
  return inner_.SelectObject(font);
}

int RecordingDC::SetBkMode(int mode) {
  record("SetBkMode", {mode});
  return inner_.SetBkMode(mode);
}

COLORREF RecordingDC::SetBkColor(COLORREF color) {
  record("SetBkColor", {color});
  return inner_.SetBkColor(color);
}

COLORREF RecordingDC::SetTextColor(COLORREF color) {
  record("SetTextColor", {color});
  return inner_.SetTextColor(color);
}

bool RecordingDC::TextOut(int x, int y, std::string_view text) {
  // The text is copied because the log outlasts the caller's view.
  record("TextOut", {x, y}, std::string(text));
  return inner_.TextOut(x, y, text);
}

SIZE RecordingDC::GetTextExtent(std::string_view text) {
  record("GetTextExtent", {}, std::string(text));
  return inner_.GetTextExtent(text);
}

Pen* RecordingDC::SelectObject(Pen& pen) {
  record("SelectObject", {pen.color(), pen.width()});
  return inner_.SelectObject(pen);
}

bool RecordingDC::MoveTo(int x, int y) {
  record("MoveTo", {x, y});
  return inner_.MoveTo(x, y);
}

bool RecordingDC::LineTo(int x, int y) {
  record("LineTo", {x, y});
  return inner_.LineTo(x, y);
}
