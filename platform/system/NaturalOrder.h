#pragma once

#include <string_view>

// Names in the order a person sorts them, as file managers list them: letters without regard to
// case (UTF-8 names folded by Unicode's rules), and each run of digits by its value, so IMG_2
// comes before IMG_10. Names that differ only in case or in leading zeros are told apart by
// their bytes, so two different names never compare equal and a sort is the same every time.
// Bytes that are not UTF-8 count as code points of their own after every real one.

// Negative, zero or positive as a sorts before, with or after b.
int CompareNaturally(std::string_view a, std::string_view b);

inline bool NaturallyBefore(std::string_view a, std::string_view b) { return CompareNaturally(a, b) < 0; }
