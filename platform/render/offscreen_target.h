#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/render/image.h"

namespace sg {

// A framebuffer object with colour and depth, optionally multisampled, for drawing without a
// visible window (screenshots, tests). Needs a current OpenGL context for its whole life.
class OffscreenTarget {
 public:
  // samples 0 or 1 means no multisampling; more is clamped to what the driver offers.
  static std::unique_ptr<OffscreenTarget> Create(int width, int height, int samples,
                                                 std::string* error);
  ~OffscreenTarget();
  OffscreenTarget(const OffscreenTarget&) = delete;
  OffscreenTarget& operator=(const OffscreenTarget&) = delete;

  bool Resize(int width, int height, std::string* error);
  // Makes it the framebuffer that draws go to.
  void Bind() const;
  // The pixels drawn so far, resolved when multisampled. Leaves the target bound.
  PixelImage Read() const;
  // Copies its colour, resolved when multisampled, into the framebuffer bound for drawing, at
  // the same size. Leaves that framebuffer bound.
  void CopyToBound() const;

  int width() const { return width_; }
  int height() const { return height_; }

 private:
  OffscreenTarget() = default;
  bool Build(std::string* error);
  void Release();

  int width_ = 0, height_ = 0, samples_ = 0;
  uint32_t framebuffer_ = 0, color_ = 0, depth_ = 0;
  uint32_t resolveFramebuffer_ = 0, resolveColor_ = 0;
};

}  // namespace sg
