#pragma once

#include <optional>
#include <utility>
#include <variant>

#include "decode/PackedDib.h"
#include "decode/PictureKind.h"

// Why a reader gave no picture.
enum class DecodeFault {
  CannotOpen,      // the file does not open, or cannot be read into memory whole
  Unreadable,      // not a file of its format, or damaged past what its reader gets over
  ShortFile,       // the file ends before the bytes its header promises (BMP)
  TooLarge,        // past the picture limit (decode/PictureLimit), or refused by the caller's gate
  NoMemory,        // a block for the picture, or its library's memory, cannot be had
  NoLock,          // a block cannot be locked
  LibraryMissing,  // the shared library of the format is not installed
  StoppedByInput,  // keyboard or mouse input waited and the caller asked to stop for it, or the
                   // program was asked to end (decode/InputStopsLoad)
};

// A fault and the reader it stopped: the same fault shows another box, or none, in another
// reader (decode/DecodeErrorBox).
struct DecodeError {
  PictureKind reader;
  DecodeFault fault;
};

// The fault that ended a step of a reader; none when the step went through.
using StepFault = std::optional<DecodeFault>;

// What every reader gives: a picture, or the error that stopped it.
class DecodeResult {
 public:
  // A picture; an empty PackedDib is never given here.
  DecodeResult(PackedDib picture) : value_(std::move(picture)) {}  // NOLINT(google-explicit-constructor)
  DecodeResult(DecodeError error) : value_(error) {}               // NOLINT(google-explicit-constructor)
  // `picture` after a reader's steps: the picture when none failed, else the error of `reader`.
  DecodeResult(PictureKind reader, StepFault fault, PackedDib picture)
      : DecodeResult(fault ? DecodeResult(DecodeError{reader, *fault}) : DecodeResult(std::move(picture))) {}

  // True for a picture.
  explicit operator bool() const { return std::holds_alternative<PackedDib>(value_); }
  // The error; null for a picture.
  const DecodeError* error() const { return std::get_if<DecodeError>(&value_); }
  // The fault; none for a picture.
  std::optional<DecodeFault> fault() const { return error() ? std::optional(error()->fault) : std::nullopt; }
  // The picture, taken out of the result; an empty PackedDib for an error.
  PackedDib takePicture() {
    PackedDib* picture = std::get_if<PackedDib>(&value_);
    return picture ? std::move(*picture) : PackedDib();
  }

 private:
  std::variant<PackedDib, DecodeError> value_;
};
