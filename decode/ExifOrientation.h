#pragma once

#include <cstdint>
#include <span>

// How a camera held its sensor, as the EXIF Orientation tag says it: 1 upright, 2 mirrored
// left to right, 3 turned half round, 4 mirrored top to bottom, 5 mirrored along the
// top-left diagonal, 6 to be turned a quarter clockwise, 7 mirrored along the other
// diagonal, 8 to be turned a quarter anticlockwise.
using Orientation = int;
constexpr Orientation Upright = 1;

// The orientation in a JPEG APP1 segment's payload ("Exif", two zeros, then a TIFF block);
// Upright when the segment is no EXIF block, has no such tag or a value outside 1 to 8.
Orientation ExifOrientation(std::span<const uint8_t> app1);
