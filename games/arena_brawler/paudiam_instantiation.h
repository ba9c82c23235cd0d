#pragma once

#include <array>

#include "platform/core/component.h"
#include "platform/core/prefab.h"
#include "platform/core/ref.h"
#include "platform/math/vec.h"

namespace sg {

class Text;

// The podium "Paudium": the player's look on the top step, the last two bots out on the lower
// ones, each picked by the avatar name its key stored, and the three names.
class PaudiamInstantiation : public Component {
 public:
  static constexpr Vec3 kSecondPlace{-5.18f, -5.87f, -2.3f};
  static constexpr Vec3 kThirdPlace{6.32f, -8.55f, -2.3f};

  // Chr_v001Avatar .. Chr_v006Avatar: the six podium figures.
  std::array<Prefab, 6> figures;
  Vec3 firstPlace{0.4f, -3.3f, -2.3f};
  Ref<Text> first, second, third;

  void Start() override;
  void Update() override;

  // The figure for an avatar name, or none for a name that is not one of the six.
  const Prefab* FigureOf(const std::string& avatar) const;

 private:
  void Place(const std::string& avatar, Vec3 at, float yaw, const char* clip);
};

}  // namespace sg
