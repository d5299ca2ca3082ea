#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The readers take paths, so each input is put into an in-memory file that they open by
// name. Message boxes are answered silently.
class FuzzInput {
 public:
  FuzzInput();
  ~FuzzInput();
  FuzzInput(const FuzzInput&) = delete;
  FuzzInput& operator=(const FuzzInput&) = delete;

  // Replaces the file's contents and gives its path.
  const std::string& hold(const uint8_t* data, std::size_t size);

 private:
  int fd_;
  std::string path_;
};

// Fails the run when a decoder gave a DIB whose header promises more rows than its block holds.
class PackedDib;
void RequireRowsInBlock(const PackedDib& dib);
