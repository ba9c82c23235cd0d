#pragma once

namespace sg {

// Maps `value` linearly from the range from1..to1 onto from2..to2. The ranges may be reversed;
// a value outside from1..to1 maps outside from2..to2. An empty source range (from1 == to1)
// divides by zero, as the formula does.
class ExtensionMethods {
 public:
  static constexpr float Remap(float value, float from1, float to1, float from2, float to2) {
    return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
  }
  // The same, but never above `to2`; there is no lower bound, so a value below from1 still maps
  // below from2 (when the ranges run the same way).
  static constexpr float RemapClamped(float value, float from1, float to1, float from2, float to2) {
    const float mapped = Remap(value, from1, to1, from2, to2);
    return mapped > to2 ? to2 : mapped;
  }
};

}  // namespace sg
