#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/graphics/material.h"

namespace sg {

class MeshRenderer;

// The renderers of a person that wear its group's colour (shirt, trousers); head, hands and
// hair keep theirs, so every person still reads as a person.
class SkinnedMeshes : public Component {
 public:
  std::vector<Ref<MeshRenderer>> renderers;

  // Puts `material` on every renderer of the person on or under `person`.
  static void Wear(GameObject& person, const MaterialPtr& material);
  // The material worn now (null when none).
  static MaterialPtr Worn(const GameObject& person);
};

}  // namespace sg
