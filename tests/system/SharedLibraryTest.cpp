/*
 * Checks run-time binding of C functions against the system's libm. Single pointers are bound
 * through SharedLibrary::Bind, whole tables through BoundFunctions, which is given a library name
 * and a bind function. The bind functions join their bindings with &&, so one missing symbol fails
 * the table.
 */
#include <gtest/gtest.h>

#include "platform/system/SharedLibrary.h"

namespace {

struct MathFunctions {
  double (*cos)(double) = nullptr;
  double (*sqrt)(double) = nullptr;
};

bool bindMath(const SharedLibrary& library, MathFunctions& m) {
  return LUMAVIST_BIND(library, m, cos) && LUMAVIST_BIND(library, m, sqrt);
}

struct MissingFunction {
  double (*cos)(double) = nullptr;
  void (*lumavist_no_such_function)() = nullptr;
};

bool bindMissing(const SharedLibrary& library, MissingFunction& m) {
  return LUMAVIST_BIND(library, m, cos) && LUMAVIST_BIND(library, m, lumavist_no_such_function);
}

}  // namespace

TEST(SharedLibrary, AMissingLibraryOrSymbolBindsNothing) {
  const SharedLibrary missing("liblumavist-not-installed.so.0");
  EXPECT_FALSE(missing);
  // Starts non-null, so the check below proves that a failed Bind clears the pointer.
  double (*function)(double) = [](double value) { return value; };
  EXPECT_FALSE(missing.Bind(function, "cos"));
  EXPECT_EQ(function, nullptr);

  const SharedLibrary math("libm.so.6");
  ASSERT_TRUE(math);
  void (*absent)() = nullptr;
  EXPECT_FALSE(math.Bind(absent, "lumavist_no_such_function"));
}

TEST(SharedLibrary, ATableIsBoundOnceAndOnlyWhenEveryFunctionIsThere) {
  const MathFunctions* math = BoundFunctions<MathFunctions>("libm.so.6", bindMath);
  ASSERT_NE(math, nullptr);
  EXPECT_DOUBLE_EQ(math->sqrt(2.25), 1.5);
  EXPECT_DOUBLE_EQ(math->cos(0), 1.0);
  // The same pointer comes back, so callers share one table.
  EXPECT_EQ(BoundFunctions<MathFunctions>("libm.so.6", bindMath), math);
  EXPECT_EQ(BoundFunctions<MissingFunction>("libm.so.6", bindMissing), nullptr);
}
