#pragma once

#include <cstdint>
#include <string_view>

namespace sg {

// The app's 32 object layers, shared by 2D and 3D physics, ray casts and cameras. Names are
// registered once at start-up by whoever needs them (games register their own layers, such as
// "Effector" or "Tank"); the built-in ones are 0 "Default", 1 "TransparentFX",
// 2 "Ignore Raycast", 4 "Water" and 5 "UI".
class LayerMask {
 public:
  static constexpr int kCount = 32;

  // The layer's index, or -1 when no layer has that name.
  static int NameToLayer(std::string_view name);
  static std::string_view LayerToName(int layer);
  // Bits of the named layers; unknown names add nothing.
  static uint32_t GetMask(std::initializer_list<std::string_view> names);
  // Gives `layer` a name (first come: an index already named keeps its name). Returns the index.
  static int Define(int layer, std::string_view name);
  static constexpr uint32_t kEverything = 0xFFFFFFFFu;
  static constexpr uint32_t Bit(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0u; }
};

}  // namespace sg
