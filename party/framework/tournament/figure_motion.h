#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/math/vec.h"

namespace sg {

class Animator;
class GameObject;
class RectTransform;

// Turns a table figure's animator clip into motion of its UI shapes, so a dance, a sulk or the
// winner's jumps show on screen: "WinDance1".."WinDance5", "SadAnimation1".."SadAnimation3",
// "Winner", and a slow idle sway for anything else. Only the presentation reads the clip; the
// tables set it.
class FigureMotion : public Component {
 public:
  Ref<Animator> animator;   // defaults to the object's own
  Ref<RectTransform> body;  // the figure's root shape, moved and scaled
  Ref<GameObject> leftArm, rightArm;
  Ref<GameObject> smile, frown;  // the mouth shown while happy, and while sad

  void Start() override;
  void Update() override;

 private:
  struct Pose {
    Vec2 offset{};
    Vec2 scale{1, 1};
    float tilt = 0;                      // degrees, the whole figure
    float leftArm = -20, rightArm = 20;  // degrees from hanging down
    bool sad = false;
  };
  Pose PoseFor(const std::string& clip, float t) const;
  void Apply(const Pose& pose);

  Vec2 rest_{};
  float idlePhase_ = 0;
};

}  // namespace sg
