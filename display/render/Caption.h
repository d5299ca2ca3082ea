#pragma once

#include <string>
#include <string_view>

#include "display/render/RenderState.h"
#include "platform/gdi/DeviceContext.h"

// The caption of a picture: its file name as the path spells it, without the directory.
// Long names stay whole.
std::string CaptionText(std::string_view path);

// When the window shows file names, writes the entry's name across the bottom of the area
// (width x height with its corner at offsetX, offsetY of dc): a serif text height / divisor
// pixels high, of the given weight, dark blue over a light grey copy `shadow` pixels to its
// right, centred, its bottom 2 pixels above the area's. A name wider than the area is centred
// all the same and cut by the surface. The context's font, colour and mode are restored.
void DrawCaption(const RenderState& state, DeviceContext& dc, int width, int height, int weight, int shadow,
                 int divisor, int offsetX, int offsetY);
