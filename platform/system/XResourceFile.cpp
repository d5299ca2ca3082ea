/*
 * Turns the text of an X resource file into two maps, one for entries open to any class and one
 * for the given class, which value() asks first. Parse joins continued lines, skips comments and
 * lines without a colon, splits the rest at the first colon and decodes escapes in the value
 * alone. Lines have to be joined before that decoding, since both are told by backslashes.
 */
#include "platform/system/XResourceFile.h"

#include <string_view>
#include <vector>

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

bool isOctal(char c) { return c >= '0' && c <= '7'; }

// The file's lines with each one that ends in a backslash joined to the next (an even run of
// backslashes is escaped backslashes, not a continuation).
std::vector<std::string> logicalLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find('\n', start);
    const size_t stop = end == std::string::npos ? text.size() : end;
    line.append(text, start, stop - start);
    start = stop + 1;
    // Three backslashes at the end are an escaped one and a continuation: the last is dropped and
    // two stay. What stays is an even run, so counting over the joined line gives the same parity
    // as counting over the new piece.
    size_t backslashes = 0;
    while (backslashes < line.size() && line[line.size() - 1 - backslashes] == '\\') ++backslashes;
    if (backslashes % 2 == 1 && end != std::string::npos) {
      line.pop_back();
      continue;
    }
    lines.push_back(std::move(line));
    line.clear();
  }
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

std::string unescaped(std::string_view value) {
  std::string text;
  for (size_t i = 0; i < value.size(); ++i) {
    if (value[i] != '\\' || i + 1 == value.size()) {
      text += value[i];
    } else if (value[i + 1] == 'n') {
      text += '\n';
      ++i;
    } else if (value[i + 1] == '\\') {
      text += '\\';
      ++i;
    } else if (i + 3 < value.size() && isOctal(value[i + 1]) && isOctal(value[i + 2]) && isOctal(value[i + 3])) {
      // "\101" gives 1 * 64 + 0 * 8 + 1 = 65, an "A"; with fewer than three octal digits the
      // backslash stays as it is.
      text += static_cast<char>((value[i + 1] - '0') * 64 + (value[i + 2] - '0') * 8 + (value[i + 3] - '0'));
      i += 3;
    } else {
      text += '\\';
    }
  }
  return text;
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

XResourceFile XResourceFile::Parse(const std::string& text, const std::string& className) {
  XResourceFile file;
  for (const std::string& line : logicalLines(text)) {
    std::string_view content = line;
    while (!content.empty() && isBlank(content.front())) content.remove_prefix(1);
    if (content.empty() || content.front() == '!' || content.front() == '#') continue;
    const size_t colon = content.find(':');
    if (colon == std::string_view::npos) continue;
    const std::string_view specifier = trimmed(content.substr(0, colon));
    // Blanks go before the escapes are decoded, so a value can still begin with a space written
    // "\040"; blanks at its end are kept.
    std::string_view value = content.substr(colon + 1);
    while (!value.empty() && isBlank(value.front())) value.remove_prefix(1);
    if (specifier.size() > 1 && specifier.front() == '*') {
      file.anyClass_[std::string(specifier.substr(1))] = unescaped(value);
    } else if (specifier.size() > className.size() + 1 && specifier.starts_with(className) &&
               (specifier[className.size()] == '.' || specifier[className.size()] == '*')) {
      // The separator was tested along with the class, so a longer class name that begins with
      // className is not taken for it.
      file.ownClass_[std::string(specifier.substr(className.size() + 1))] = unescaped(value);
    }
  }
  return file;
}

std::optional<std::string> XResourceFile::value(const std::string& name) const {
  if (const auto own = ownClass_.find(name); own != ownClass_.end()) return own->second;
  if (const auto any = anyClass_.find(name); any != anyClass_.end()) return any->second;
  return std::nullopt;
}
