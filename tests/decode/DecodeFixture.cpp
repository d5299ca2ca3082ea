#include "DecodeFixture.h"

#include <fstream>
#include <iterator>

std::string DecodeTest::writeFile(const std::string& name, const Bytes& bytes) const {
  const std::string file = path(name);
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  return file;
}

Bytes DecodeTest::readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

Loaded UnpackDib(const PackedDib& dib) {
  Loaded l;
  const auto lock = dib.lock();
  l.header = ReadStruct<BITMAPINFOHEADER>(lock.data());
  l.blockSize = lock.size();
  for (uint32_t i = 0; i < l.header.biClrUsed; ++i) l.colors.push_back(ReadStruct<RGBQUAD>(lock.data() + 40 + 4 * i));
  l.stride = (std::size_t(l.header.biWidth) * (l.header.biBitCount / 8) + 3) & ~std::size_t{3};
  const std::size_t rowsAt = 40 + 4 * std::size_t(l.header.biClrUsed);
  l.rowsBytes.assign(lock.data() + rowsAt, lock.data() + lock.size());
  return l;
}

void expectNear(const RGBQUAD& c, int r, int g, int b, int tolerance) {
  EXPECT_NEAR(c.rgbRed, r, tolerance);
  EXPECT_NEAR(c.rgbGreen, g, tolerance);
  EXPECT_NEAR(c.rgbBlue, b, tolerance);
}
