#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "decode/DecodeOptions.h"
#include "decode/DecodeResult.h"

// The most memory one decode may take, as address space: 512 MB. The HEIF and JPEG XL libraries
// (and libheif's HEVC and AV1 decoders) allocate what the readers' checks cannot see (a grid's
// canvas, a tile, a frame's planes), and libjxl's memory manager sees only its decoder's own
// structure, so a show decodes those pictures in a child process of its own executable whose
// address space is limited to the ceiling; within it the libraries' own limits still refuse
// what they can see.
constexpr int64_t DecodeCeiling = int64_t{512} << 20;

// Whether the child's address space is limited: not under the sanitizers, which reserve
// terabytes of it for their own bookkeeping; there the child refuses by the readers' estimates.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool CeilingLimitsAddressSpace = false;
#elif defined(__has_feature)
constexpr bool CeilingLimitsAddressSpace = !__has_feature(address_sanitizer);
#else
constexpr bool CeilingLimitsAddressSpace = true;
#endif

// What a reader's estimate must fit where no address-space limit holds: the ceiling, or under
// the sanitizers two thirds of it, since their shadow memory and allocator keep about half as
// much again resident beside a large decode (a HEIF picture estimated at the ceiling took its
// fuzz harness to 650 MB).
constexpr int64_t EstimateCeiling = CeilingLimitsAddressSpace ? DecodeCeiling : DecodeCeiling / 3 * 2;

// Whether a reader whose library will hold about `bytes` may go on: always under the ceiling's
// address-space limit (the system refuses whatever passes it), otherwise only when `bytes` fits
// EstimateCeiling, so that a decode in the program itself, a tool's or a fuzz harness's, never
// passes the ceiling either.
bool FitsDecodeCeiling(int64_t bytes);

// The readers that decode under the ceiling when the caller asks for it (HEIF, JPEG XL).
bool DecodesUnderCeiling(PictureKind kind);

// The picture of `name` decoded by the reader `kind` in a child process limited to the ceiling,
// which asks this process `options`' gate and shown size and hands back the DIB through shared
// memory. While it decodes, this process yields and, with `abortOnInput`, input kills the child
// and stops the load. A child that dies, is killed or reaches the ceiling (its reader short of
// memory) gives Unreadable; one that cannot be started, NoMemory. The executable must serve the child
// (ServeCeilingDecode).
DecodeResult DecodeUnderCeiling(PictureKind kind, const std::string& name, const DecodeOptions& options);

// Called first in main: when the command line is a child decode's, the child's work and its
// exit status; otherwise nothing, and the program goes on.
std::optional<int> ServeCeilingDecode(int argc, char** argv);
