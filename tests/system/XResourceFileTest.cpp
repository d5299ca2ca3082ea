/*
 * Checks that a resource text is read for one class, leaving out comments and the entries of other
 * classes.
 */
#include <gtest/gtest.h>

#include "platform/system/XResourceFile.h"

TEST(XResourceFile, GivesTheClassesValuesAsTheToolkitReadsThem) {
  const XResourceFile file = XResourceFile::Parse(
      "! a comment: not a resource\n"
      "#ifdef COLOR\n"
      "*timeout:\t\t10\n"
      "Demo.timeout: 20\n"
      "*timeout: 30\n"
      "Other.cycle: 5\n"
      "Demo*lock:   True  \n"
      "*textLiteral:\t\tone \\\n"
      "  two\\nthree \\\\ \\101 \\q\n"
      "*hacks.qix.name: QiX\n"
      "*empty:\n"
      "no colon here\n",
      "Demo");
  // timeout gives 20 because the class entry beats both general ones, even the later 30. In
  // textLiteral the continued line keeps its two leading blanks, \101 is octal for A, and the
  // unknown escape \q stays as written.
  const struct {
    const char* name;
    std::optional<std::string> value;
  } cases[] = {
      {"timeout", "20"},         {"cycle", std::nullopt},
      {"lock", "True  "},        {"textLiteral", "one   two\nthree \\ A \\q"},
      {"hacks.qix.name", "QiX"}, {"empty", ""},
      {"COLOR", std::nullopt},
  };
  for (const auto& row : cases) EXPECT_EQ(file.value(row.name), row.value) << row.name;
}
