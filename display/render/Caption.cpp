/*
 * Draws a picture's file name into a device context, light copy first so that the dark one lands
 * on top where they overlap. With DisplayFileNames off or a zero divisor the context is left
 * untouched.
 */
#include "display/render/Caption.h"

#include "platform/gdi/Font.h"

std::string CaptionText(std::string_view path) {
  const auto slash = path.rfind('/');
  // Without a slash the whole path is the name; a path that ends in a slash gives an empty text.
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

void DrawCaption(const RenderState& state, DeviceContext& dc, int width, int height, int weight, int shadow,
                 int divisor, int offsetX, int offsetY) {
  if (!state.DisplayFileNames || divisor == 0) return;
  const std::string text = CaptionText(state.EntryPath);
  const int oldMode = SetBkMode(dc, TRANSPARENT);
  auto font = CreateFont(height / divisor, 0, 0, 0, weight, false, false, false, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                         CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_ROMAN | DEFAULT_PITCH, "");
  Font* oldFont = font ? SelectObject(dc, *font) : nullptr;

  const SIZE extent = GetTextExtent(dc, text);
  const int x = (width - extent.cx) / 2 + offsetX;
  const int y = height - extent.cy - 2 + offsetY;
  const COLORREF oldColor = SetTextColor(dc, GetNearestColor(dc, RGB(220, 220, 220)));
  TextOut(dc, x + shadow, y, text);
  SetTextColor(dc, GetNearestColor(dc, RGB(0, 0, 190)));
  TextOut(dc, x, y, text);

  // The old font goes back before reset() destroys the new one, which must not be selected at that
  // moment.
  if (oldFont) SelectObject(dc, *oldFont);
  font.reset();
  SetBkMode(dc, oldMode);
  SetTextColor(dc, oldColor);
}
