#pragma once

#include <cstdint>

// Compression codes of a DIB, with Windows' values.
constexpr uint32_t DIB_BI_RGB = 0;
constexpr uint32_t DIB_BI_RLE8 = 1;
constexpr uint32_t DIB_BI_RLE4 = 2;
constexpr uint32_t DIB_BI_BITFIELDS = 3;
