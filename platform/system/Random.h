#pragma once

// The run-time library's generator as the program's formulas expect it: values 0 to 32767,
// so that a choice among n is (n * Rand()) / 32768. Every random choice of the program uses it.
constexpr int RAND_LIMIT = 32768;
int Rand();
void SRand(unsigned seed);
