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
