#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/prefab.h"
#include "platform/core/ref.h"
#include "platform/math/vec.h"

namespace sg {
class MeshRenderer;
}

namespace sg::stairs {

class Stairs;

// A decoration standing on a flight's top: a template with its size, so that it can stand on
// the top point and lean away from the middle of the screen.
struct PropTemplate {
  Prefab look;
  Vec2 size{0.4f, 0.4f};
};

class PropsManager : public Component {
 public:
  static Ref<PropsManager> instance;
  std::vector<PropTemplate> PropsList;

  void Awake() override { instance = this; }
  const PropTemplate* randomProp() const;
  void SpawnPropOnStair(Stairs& stair);
};

// A prop takes its flight's colour every frame, so it lightens with the staircase.
class Prop : public Component {
 public:
  std::vector<Ref<MeshRenderer>> spriteRend;
  Ref<Stairs> stair;

  void Assign(Stairs& onStair, GameObject& look);
  void Update() override;
};

}  // namespace sg::stairs
