/*
 * Looks up single pixels in an RGBA image and moves whole images to and from PNG files through the
 * stb libraries.
 */
#include "platform/render/image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>

namespace sg {

Rgba8 PixelImage::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height)
    return {};
  // Rows are stored top first, so y is flipped: in a 2 by 3 image, Pixel(1, 0) starts at byte (2 *
  // 2 + 1) * 4 = 20.
  const size_t i = (static_cast<size_t>(height - 1 - y) * width + x) * 4;
  return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

bool WritePng(const PixelImage& image, const std::string& path) {
  if (image.width <= 0 || image.height <= 0)
    return false;
  return stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(),
                        image.width * 4) != 0;
}

PixelImage ReadPng(const std::string& path) {
  PixelImage image;
  int channels = 0;
  // The final 4 forces RGBA output, so the buffer holds four bytes per pixel whatever the file's
  // own channel count.
  stbi_uc* pixels = stbi_load(path.c_str(), &image.width, &image.height, &channels, 4);
  if (pixels == nullptr) {
    image.width = image.height = 0;
    return image;
  }
  image.rgba.resize(static_cast<size_t>(image.width) * image.height * 4);
  std::memcpy(image.rgba.data(), pixels, image.rgba.size());
  stbi_image_free(pixels);
  return image;
}

}  // namespace sg
