/*
 * Works out window sizes and click zones from its arguments alone, keeping no state between calls.
 */
#include "windows/SlideGeometry.h"

#include <cstdint>

ClientSize PictureAreaForScreenWidth(int screenWidth) {
  switch (screenWidth) {
    case 640: return {515, 387};
    case 800: return {640, 480};
    case 1024: return {800, 600};
    default: return {1024, 768};
  }
}

ClientSize PictureAreaFittingScreen(ClientSize area, int screenHeight, int top, int extraHeight) {
  const int room = screenHeight - top - extraHeight;
  // With 600 rows of room, 1024x768 becomes 800x600; no room at all returns the area unchanged
  // rather than a zero or negative size.
  if (area.height <= room || room <= 0) return area;
  return {room * 4 / 3, room};
}

ClientSize AspectCorrected(ClientSize client) {
  // The ratio and the shape are stored in single precision; the new side is worked out
  // wider, so 400 / (4/3) gives 299.99999 and truncates to 299.
  const float ratio = 4.0f / 3.0f;
  const float shape = float(double(client.width) / double(client.height));
  // A positive width over zero height gives an infinite shape and so width 0; 0 by 0 fails both
  // comparisons and stays.
  if (ratio > shape)
    client.height = int(double(client.width) / double(ratio));
  else if (ratio < shape)
    client.width = int(double(client.height) * double(ratio));
  return client;
}

FullScreenClick FullScreenClickAt(int x, int y, int clientWidth, int pictureTop) {
  // The sides are tested before the top, so they win in the corners; x = -1 wraps to 65535 and
  // misses.
  if (uint16_t(x) < 10) return FullScreenClick::Previous;
  if (uint16_t(clientWidth - x) < 10) return FullScreenClick::Next;
  if (uint16_t(y - pictureTop) < 10) return FullScreenClick::Goto;
  return FullScreenClick::Restore;
}
