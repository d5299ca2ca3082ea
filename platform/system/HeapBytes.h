#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

// Bytes that come back empty when memory is short, rather than throwing, for the callers that
// report that to the user.
//
// Large blocks (pictures) are not given back to the system when freed: the two freed last are
// kept for the next block of their size or up to half of it, so a show that decodes one picture
// while it shows another maps and faults a picture's memory only when pictures grow. A request
// that no kept block serves so takes the one nearest its size, grown or shrunk to it, rather
// than leave it idle beside a new block.
struct ReleaseBytes {
  std::size_t capacity = 0;
  bool keep = true;
  void operator()(uint8_t* bytes) const;
};
using HeapBytes = std::unique_ptr<uint8_t, ReleaseBytes>;

enum class ByteFill { Zero, Uninitialised };

// Whether a large block goes through the kept blocks (pictures and their bitmaps) or straight to
// the system and back (a window's surface: its sizes follow the window manager, and a surface
// left behind by a resize would stay resident as a kept block that no picture fits).
enum class BlockReuse { Kept, Returned };

// `size` bytes (at least one), or empty when memory is short.
HeapBytes AllocateBytes(std::size_t size, ByteFill fill, BlockReuse reuse = BlockReuse::Kept);

// Gives a returned block `size` bytes (at least one), its first bytes unchanged, the rest
// uninitialised: a large block is remapped rather than copied, so it is not held twice meanwhile.
// False, with the block as it was, when memory is short.
bool ResizeReturnedBytes(HeapBytes& bytes, std::size_t size);

// Frees the kept blocks (tests, and a program that is about to need memory elsewhere).
void ReleaseKeptBytes();

// The bytes the kept blocks hold now, idle.
std::size_t KeptBytesHeld();
