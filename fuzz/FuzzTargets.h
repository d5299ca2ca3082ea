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

// A BMP file drawn as a display window lays pictures out: in a grid of 4 or 9 cells, in a
// collage, and through the fixed palette of an 8-bit screen in each layout.
void FuzzGridInput(const uint8_t* data, std::size_t size);
void FuzzCollageInput(const uint8_t* data, std::size_t size);
void FuzzPaletteInput(const uint8_t* data, std::size_t size);

// The settings file: a file as found, then a script of writes, each of which reads back.
void FuzzSettingsInput(const uint8_t* data, std::size_t size);
// The help file's reader, on any text and on help files written from the input.
void FuzzHelpInput(const uint8_t* data, std::size_t size);
