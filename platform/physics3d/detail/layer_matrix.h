#pragma once

#include <cstdint>

namespace sg::physics3d {

// Which pairs of object layers may touch. Symmetric; everything collides by default.
class LayerMatrix {
 public:
  LayerMatrix() {
    for (uint32_t& row : rows_)
      row = 0xFFFFFFFFu;
  }
  bool Collide(int a, int b) const {
    if (a < 0 || a >= 32 || b < 0 || b >= 32)
      return true;
    return (rows_[a] >> b & 1u) != 0;
  }
  // Layers that `layer` may touch.
  uint32_t Row(int layer) const { return layer >= 0 && layer < 32 ? rows_[layer] : 0xFFFFFFFFu; }
  void Ignore(int a, int b, bool ignore) {
    if (a < 0 || a >= 32 || b < 0 || b >= 32)
      return;
    if (ignore) {
      rows_[a] &= ~(1u << b);
      rows_[b] &= ~(1u << a);
    } else {
      rows_[a] |= 1u << b;
      rows_[b] |= 1u << a;
    }
    ++version_;
  }
  uint64_t version() const { return version_; }

 private:
  uint32_t rows_[32];
  uint64_t version_ = 0;
};

}  // namespace sg::physics3d
