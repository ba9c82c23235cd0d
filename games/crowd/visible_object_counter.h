#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {

class Animator;
class Camera;

// On every person: counts itself among the objects in the camera's view (the camera backs off
// as the count grows) and lets its animator rest while it is out of view.
class VisibleObjectCounter : public Component {
 public:
  Ref<Animator> animator;
  static int count;
  static Ref<Camera> camera;  // the view counted in (set by the camera follower)

  void LateUpdate() override;
  void OnDisable() override;
  bool visible() const { return visible_; }

 private:
  bool visible_ = false;
};

}  // namespace sg
