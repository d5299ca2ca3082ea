/*
 * Draws a picture onto an off-screen surface with the normal renderer and captures that surface.
 * PlainWindow has no effect list, so the drawing goes straight to the surface and needs no steps.
 * The default RenderState selects the single-picture layout.
 */
#include "display/render/RenderedPicture.h"

#include <utility>

#include "display/render/PictureFacts.h"
#include "display/render/Renderer.h"
#include "platform/gdi/SurfaceDC.h"

namespace {

struct PlainWindow : RenderCalls {
  bool HasEffectList() const override { return false; }
  int ChooseEffect() override { return 0; }
  Steps<> RunEffect(int, DeviceContext&, int, int, DeviceContext&, int, int) override { return {}; }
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

  return CaptureWindow(state, window, w, h, ScreenColours::TrueColour);
}

PackedDib RenderedPicture(PackedDib& picture) {
  // The lock ends with this statement. The sizes are copies and stay usable, but facts->colorTable
  // must not be read afterwards.
  const auto facts = ReadPictureFacts(std::as_const(picture).lock().bytes());
  if (!facts) return {};
  return RenderedPicture(picture, facts->width, facts->height);
}
