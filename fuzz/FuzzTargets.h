#pragma once

#include <cstddef>
#include <cstdint>

// The body of each harness: one input through its reader, then through everything that reads
// the decoded picture's bytes.
void FuzzBmpInput(const uint8_t* data, std::size_t size);
void FuzzGifInput(const uint8_t* data, std::size_t size);
void FuzzJpegInput(const uint8_t* data, std::size_t size);
void FuzzPngInput(const uint8_t* data, std::size_t size);
void FuzzWebpInput(const uint8_t* data, std::size_t size);
void FuzzHeifInput(const uint8_t* data, std::size_t size);
void FuzzTiffInput(const uint8_t* data, std::size_t size);
void FuzzJxlInput(const uint8_t* data, std::size_t size);
