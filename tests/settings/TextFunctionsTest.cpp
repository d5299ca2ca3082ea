/*
 * Runs one table of typed texts through trimSpaces and isNumericText.
 */
#include <gtest/gtest.h>

#include "settings/TextFunctions.h"

TEST(TextFunctions, TrimOnlyBlanksAndAcceptOnlyDigits) {
  struct Case {
    const char* typed;
    const char* trimmed;
    bool numeric;
  };
  const Case cases[] = {
      {"  007 ", "007", true}, {"0", "0", true},      {"65535", "65535", true}, {"", "", false},
      {"   ", "", false},      {"1 2", "1 2", false}, {"\t5", "\t5", false},    {"5\t", "5\t", false},
      {"-5", "-5", false},     {" +5", "+5", false},  {"12a", "12a", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.typed + "\"");
    std::string forTrim = c.typed;
    trimSpaces(forTrim);
    EXPECT_EQ(forTrim, c.trimmed);
    // isNumericText trims its argument even when the answer is false, so it gets a fresh copy,
    // which must end up like the one trimSpaces made.
    std::string forTest = c.typed;
    EXPECT_EQ(isNumericText(forTest), c.numeric);
    EXPECT_EQ(forTest, c.trimmed);
  }
}
