#pragma once

#include <functional>

#include "support/Bytes.h"

struct Rgb {
  uint8_t r, g, b;
};

// A baseline JPEG made by the JPEG library's compressor; one component when `grey`, where
// only the red value of each pixel is used.
Bytes CompressJpeg(int width, int height, bool grey, const std::function<Rgb(int x, int y)>& pixel, int quality = 95,
                   bool progressive = false);
