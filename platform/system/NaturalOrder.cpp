#include "platform/system/NaturalOrder.h"

#include <QChar>

namespace {

constexpr char32_t kNotUtf8 = 0x110000;  // above every code point

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The code point at text[at], folded to its case-free form; at moves past it. A byte that
// does not start a valid sequence stands for itself, above every code point.
char32_t foldedCodePointAt(std::string_view text, std::size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) {
    ++at;
    return lead >= 'A' && lead <= 'Z' ? lead + ('a' - 'A') : lead;
  }
  const int length = lead >= 0xF0 && lead < 0xF5 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 && lead < 0xE0 ? 2 : 0;
  char32_t point = length == 4 ? lead & 0x07 : length == 3 ? lead & 0x0F : lead & 0x1F;
  bool valid = length != 0 && at + length <= text.size();
  for (int i = 1; valid && i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[at + i]);
    valid = (next & 0xC0) == 0x80;
    point = (point << 6) | (next & 0x3F);
  }
  const char32_t shortest = length == 4 ? 0x10000 : length == 3 ? 0x800 : 0x80;
  valid = valid && point >= shortest && point <= 0x10FFFF && (point < 0xD800 || point > 0xDFFF);
  if (!valid) {
    ++at;
    return kNotUtf8 + lead;
  }
  at += length;
  return QChar::toCaseFolded(point);
}

// Compares the digit runs that start at a[i] and b[j] by value and moves past them; 0 when the
// values are equal.
int compareNumbers(std::string_view a, std::size_t& i, std::string_view b, std::size_t& j) {
  while (i + 1 < a.size() && a[i] == '0' && isDigit(a[i + 1])) ++i;
  while (j + 1 < b.size() && b[j] == '0' && isDigit(b[j + 1])) ++j;
  std::size_t endA = i, endB = j;
  while (endA < a.size() && isDigit(a[endA])) ++endA;
  while (endB < b.size() && isDigit(b[endB])) ++endB;
  int order = 0;
  if (endA - i != endB - j)
    order = endA - i < endB - j ? -1 : 1;
  else
    order = a.substr(i, endA - i).compare(b.substr(j, endB - j));
  i = endA;
  j = endB;
  return order < 0 ? -1 : order > 0 ? 1 : 0;
}

}  // namespace

int CompareNaturally(std::string_view a, std::string_view b) {
  std::size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    if (isDigit(a[i]) && isDigit(b[j])) {
      if (const int order = compareNumbers(a, i, b, j); order != 0) return order;
      continue;
    }
    const char32_t left = foldedCodePointAt(a, i);
    const char32_t right = foldedCodePointAt(b, j);
    if (left != right) return left < right ? -1 : 1;
  }
  if (i < a.size()) return 1;
  if (j < b.size()) return -1;
  const int bytes = a.compare(b);
  return bytes < 0 ? -1 : bytes > 0 ? 1 : 0;
}
