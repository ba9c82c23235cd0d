/*
 * Keeps one bit mask per layer, where bit b of row a says whether a and b collide. Changes go
 * through Ignore, which sets the bit in both rows, so ShouldCollide needs to read only one. Layers
 * out of range read as colliding with everything, and writes to them do nothing.
 */
#pragma once

#include <array>
#include <cstdint>

#include "platform/core/layers.h"

namespace sg {

// Which layers collide with which, kept symmetric. Every pair collides by default.
class LayerCollisionMatrix {
 public:
  LayerCollisionMatrix() { masks_.fill(LayerMask::kEverything); }

  bool ShouldCollide(int a, int b) const {
    if (a < 0 || a >= LayerMask::kCount || b < 0 || b >= LayerMask::kCount)
      return true;
    return (masks_[size_t(a)] & LayerMask::Bit(b)) != 0;
  }
  void Ignore(int a, int b, bool ignore) {
    if (a < 0 || a >= LayerMask::kCount || b < 0 || b >= LayerMask::kCount)
      return;
    Set(a, b, !ignore);
    Set(b, a, !ignore);
  }
  uint32_t mask(int layer) const {
    return layer >= 0 && layer < LayerMask::kCount ? masks_[size_t(layer)] : LayerMask::kEverything;
  }
  void SetMask(int layer, uint32_t mask) {
    if (layer < 0 || layer >= LayerMask::kCount)
      return;
    // Going through Ignore also updates the other layers' rows: SetMask(3, mask) with bit 5 clear
    // removes bit 5 from row 3 and bit 3 from row 5.
    for (int other = 0; other < LayerMask::kCount; ++other)
      Ignore(layer, other, (mask & LayerMask::Bit(other)) == 0);
  }

 private:
  void Set(int row, int column, bool collide) {
    if (collide) {
      masks_[size_t(row)] |= LayerMask::Bit(column);
    } else {
      masks_[size_t(row)] &= ~LayerMask::Bit(column);
    }
  }
  std::array<uint32_t, LayerMask::kCount> masks_;
};

}  // namespace sg
