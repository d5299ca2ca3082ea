#pragma once

#include <string>

// Generated benchmark pictures of one size in a scratch folder: the same photo-like
// content as a 256-colour GIF, a JPEG and a 24-bit BMP.
struct BenchPictures {
  int width;
  int height;
  std::string gif;
  std::string jpeg;
  std::string bmp;
};

const BenchPictures& PicturesOfSize(int width, int height);
