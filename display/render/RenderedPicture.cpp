#include "display/render/RenderedPicture.h"

#include <utility>

#include "decode/PaletteDevice.h"
#include "display/render/PictureFacts.h"
#include "display/render/Renderer.h"
#include "platform/gdi/SurfaceDC.h"

namespace {

struct PlainWindow : RenderCalls {
  bool HasEffectList() const override { return false; }
  int ChooseEffect() override { return 0; }
  void RunEffect(int, DeviceContext&, int, int, DeviceContext&, int, int) override {}
  void DrawCaption(DeviceContext&, int, int, int, int, int, int, int) override {}
};

}  // namespace

PackedDib RenderedPicture(PackedDib& picture, int w, int h) {
  Bitmap surface(w, h);
  if (!surface) return {};
  SurfaceDC window(surface, nullptr);
  RenderState state;
  state.AutoSize = true;
  PlainWindow calls;
  if (!RenderPicture(state, calls, window, 0, 0, picture, w, h)) return {};

  const bool paletteDevice = std::exchange(PaletteDevice, false);
  PackedDib capture = CaptureWindow(state, window, w, h);
  PaletteDevice = paletteDevice;
  return capture;
}

PackedDib RenderedPicture(PackedDib& picture) {
  const auto facts = ReadPictureFacts(std::as_const(picture).lock().bytes());
  if (!facts) return {};
  return RenderedPicture(picture, facts->width, facts->height);
}
