#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sg {

struct Rgba8 {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Rgba8&) const = default;
};

// An RGBA picture, 8 bits per channel, rows stored top row first (as PNG files hold them).
struct PixelImage {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;

  // The pixel at column x and row y counted from the bottom, like framebuffer and UI
  // coordinates. Outside the image: all zero.
  Rgba8 Pixel(int x, int y) const;
};

// Writes the image as a PNG file. Returns false when it cannot be written.
bool WritePng(const PixelImage& image, const std::string& path);
// Reads a PNG file as RGBA. An empty image (width 0) when it cannot be read.
PixelImage ReadPng(const std::string& path);

}  // namespace sg
