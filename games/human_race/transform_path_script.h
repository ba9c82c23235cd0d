#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/math/color.h"

namespace sg {

class GameObject;

// A waypoint path: the child objects of its object, in child order.
class TransformPathScript : public Component {
 public:
  Color RayColor = Color{1, 0.92f, 0.016f, 1};  // editor drawing colour
  std::vector<Ref<GameObject>> path_objs;

  void Awake() override;
};

}  // namespace sg
