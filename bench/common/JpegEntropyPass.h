#pragma once

#include <string>

// The JPEG library's pass over the file's entropy-coded data alone, through the loader's file
// source and with its parameters, decoding no row but the last: what a second thread pays to
// reach the rows below the caller's, and the least time a decode of a file without restart
// markers can take, its entropy decoding being one thread's work. False when the file does not
// open.
bool PassOverJpegEntropyData(const std::string& path);
