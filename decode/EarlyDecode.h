#pragma once

#include <optional>
#include <string>
#include <thread>

#include "decode/DecodeOptions.h"
#include "decode/DecodeResult.h"

// A JPEG picture decoded on a thread of its own before anything asks for it: a show's first
// picture, while the program builds and maps its window. `shownSize` is the size the show is
// expected to ask for. The thread reads no input; it is waited for when the object goes.
class EarlyDecode {
 public:
  EarlyDecode(std::string name, ScreenColours screen, ShownSizeOf shownSize);
  ~EarlyDecode();
  EarlyDecode(const EarlyDecode&) = delete;
  EarlyDecode& operator=(const EarlyDecode&) = delete;

  const std::string& name() const { return name_; }

  // Once the thread is done: the picture, when `options` asks for one it covers (the same
  // screen, no gate, and a shown size that takes the same scale or a smaller one, as a window
  // still to be given its full-screen size asks; its shownSize is asked as the loader would ask
  // it): LoadJpegFile(name(), options) itself at the same scale, else the larger picture the
  // monitor needs. Nothing otherwise, or when it has been taken before.
  std::optional<DecodeResult> take(const DecodeOptions& options);

 private:
  std::string name_;
  ScreenColours screen_;
  ShownSizeOf shownSize_;
  // What the loader asked of shownSize_, and its answer; written by the thread before it ends.
  std::optional<ShownSize> askedFor_;
  ShownSize answered_{};
  std::optional<DecodeResult> result_;
  std::thread thread_;
};
