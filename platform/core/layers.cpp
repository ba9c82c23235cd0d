/*
 * Maps layer names to indices and bit masks through one static table, where an empty string marks
 * a free slot. Define fills free slots; the lookups read the same table, so a name is visible to
 * them as soon as it is registered.
 */
#include "platform/core/layers.h"

#include <array>
#include <string>

namespace sg {

namespace {
std::array<std::string, LayerMask::kCount>& Names() {
  static std::array<std::string, LayerMask::kCount> names = [] {
    std::array<std::string, LayerMask::kCount> n;
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    return n;
  }();
  return names;
}
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  const auto& names = Names();
  for (int i = 0; i < kCount; ++i) {
    // The emptiness test keeps an empty query from matching a free slot such as 3.
    if (!names[size_t(i)].empty() && names[size_t(i)] == name)
      return i;
  }
  return -1;
}

std::string_view LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= kCount)
    return {};
  return Names()[size_t(layer)];
}

uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  uint32_t mask = 0;
  // "Water" and "UI" give 0x10 | 0x20 = 0x30; for an unknown name Bit(-1) is 0.
  for (std::string_view n : names)
    mask |= Bit(NameToLayer(n));
  return mask;
}

int LayerMask::Define(int layer, std::string_view name) {
  if (layer < 0 || layer >= kCount)
    return -1;
  // A name already in use wins over the requested index: Define(9, "UI") returns 5.
  const int existing = NameToLayer(name);
  if (existing >= 0)
    return existing;
  auto& slot = Names()[size_t(layer)];
  if (slot.empty())
    slot = std::string(name);
  return layer;
}

}  // namespace sg
