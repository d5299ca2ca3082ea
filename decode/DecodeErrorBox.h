#pragma once

#include <string>

#include "decode/DecodeResult.h"

// Shows what the user is told of a decode of `name` that ended in `error`: the box of its
// reader's fault, or the JPEG reader's line on standard error for a file it cannot open, or
// nothing (a stop by input, a picture refused by size, a format library's errors).
void ShowDecodeError(const DecodeError& error, const std::string& name);
