/*
 * Decodes a JPEG on a separate thread and hands the result over once, if it covers what the caller
 * asks for. The thread writes askedFor_, answered_ and result_ without a lock, so they may be read
 * only after the join.
 */
#include "decode/EarlyDecode.h"

#include <system_error>
#include <utility>

#include "decode/JpegLoader.h"
#include "platform/ui/MessageQueue.h"

EarlyDecode::EarlyDecode(std::string name, ScreenColours screen, ShownSizeOf shownSize)
    : name_(std::move(name)), screen_(screen), shownSize_(std::move(shownSize)) {
  // Without a thread to be had there is no early picture: the window decodes its own.
  try {
    // The thread uses the other members at once, so thread_ must stay the last one declared: they
    // are then constructed before it starts.
    thread_ = std::thread([this] {
      SeeNoInputOnThisThread();
      const auto recorded = [this](int width, int height) {
        askedFor_ = ShownSize{width, height};
        answered_ = shownSize_ ? shownSize_(width, height) : ShownSize{};
        return answered_;
      };
      result_ = LoadJpegFile(name_, {.screen = screen_, .shownSize = recorded});
    });
  } catch (const std::system_error&) {
  }
}

EarlyDecode::~EarlyDecode() {
  // Destroying a std::thread that is still joinable ends the program.
  if (thread_.joinable()) thread_.join();
}

std::optional<DecodeResult> EarlyDecode::take(const DecodeOptions& options) {
  if (thread_.joinable()) thread_.join();
  // The thread loaded without a gate, so a caller that has one gets nothing and must decode again.
  if (!result_ || options.screen != screen_ || options.gate) return std::nullopt;
  if (askedFor_) {
    if (!options.shownSize) return std::nullopt;
    const ShownSize asked = options.shownSize(askedFor_->width, askedFor_->height);
    // If the early answer gave scale 4, a request for 2 is covered, but one for 8 would lack
    // detail.
    if (JpegScaleEighths(askedFor_->width, askedFor_->height, asked) >
        JpegScaleEighths(askedFor_->width, askedFor_->height, answered_))
      return std::nullopt;
  }
  return std::exchange(result_, std::nullopt);
}
