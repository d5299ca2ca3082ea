#pragma once

#include <QImage>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

// The public BMP test suite among the shared test pictures (absent on some machines).
inline const std::filesystem::path BmpSuite = std::filesystem::path(LUMAVIST_TESTDATA) / "bmpsuite";

// A well-formed file of the suite and the picture it should look like.
struct BmpSuiteReference {
  std::string file;  // below the suite's folder
  std::string referenceName;
  QImage reference;  // as RGB32; null when it could not be read
};

// Every pair the suite's reference map lists; none when the suite is absent.
inline std::vector<BmpSuiteReference> BmpSuiteReferences() {
  std::vector<BmpSuiteReference> references;
  std::ifstream map(BmpSuite / "reference-map.txt");
  std::string line;
  while (std::getline(map, line)) {
    std::istringstream fields(line);
    BmpSuiteReference r;
    if (!(fields >> r.file >> r.referenceName)) continue;
    r.reference = QImage(QString::fromStdString((BmpSuite / "reference" / r.referenceName).string()))
                      .convertToFormat(QImage::Format_RGB32);
    references.push_back(std::move(r));
  }
  return references;
}

// The largest difference in one channel between the drawn pixels (0x00RRGGBB at x, y counted
// from the top) and the reference picture.
inline int WorstChannelDifference(const QImage& reference, const std::function<uint32_t(int x, int y)>& drawn) {
  int worst = 0;
  for (int y = 0; y < reference.height(); ++y)
    for (int x = 0; x < reference.width(); ++x) {
      const uint32_t got = drawn(x, y), want = reference.pixel(x, y) & 0xFFFFFF;
      for (int shift : {0, 8, 16})
        worst = std::max(worst, std::abs(int((got >> shift) & 0xFF) - int((want >> shift) & 0xFF)));
    }
  return worst;
}
