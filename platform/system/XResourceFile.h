#pragma once

#include <map>
#include <optional>
#include <string>

// The resources an X resource file (an application's app-defaults file) gives one program
// class: "*name: value" for any program, "Class.name: value" or "Class*name: value" for that
// class, which wins over the former. A line ending in a backslash goes on on the next line; in a
// value "\n" is a line break, "\\" a backslash and "\ooo" an octal character code; lines
// beginning with "!" (comments) or "#" (directives) are skipped. A name may have several parts
// ("hacks.qix.name"); a later line for the same name replaces an earlier one.
class XResourceFile {
 public:
  static XResourceFile Parse(const std::string& text, const std::string& className);

  std::optional<std::string> value(const std::string& name) const;

 private:
  std::map<std::string, std::string> anyClass_;
  std::map<std::string, std::string> ownClass_;
};
