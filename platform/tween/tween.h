#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/component.h"
#include "platform/math/quat.h"
#include "platform/math/vec.h"

namespace sg {

class GameObject;

enum class Ease { kLinear, kInOutQuad, kOutQuad, kOutBack };

// Tweens of an object's position, rotation, scale or opacity over a duration, in game time (scaled,
// stops at time scale 0) or real time. They live in a Tweener component on the object, so they
// stop with their object; starting a tween of a property replaces a running one of the same
// property. Opacity acts on the object's UI graphic, sprite or material colour alpha.
class Tween {
 public:
  static void MoveTo(GameObject& object, Vec3 position, float duration, bool realtime = false,
                     Ease ease = Ease::kInOutQuad);
  static void MoveLocalTo(GameObject& object, Vec3 localPosition, float duration,
                          bool realtime = false, Ease ease = Ease::kInOutQuad);
  static void RotateTo(GameObject& object, Quat rotation, float duration, bool realtime = false,
                       Ease ease = Ease::kInOutQuad);
  static void ScaleTo(GameObject& object, Vec3 scale, float duration, bool realtime = false,
                      Ease ease = Ease::kInOutQuad);
  static void FadeTo(GameObject& object, float alpha, float duration, bool realtime = false,
                     Ease ease = Ease::kLinear);
  static void Kill(GameObject& object);
  static bool IsTweening(const GameObject& object);
  static float Apply(Ease ease, float t);
};

class Tweener : public Component {
 public:
  enum class Property { kPosition, kLocalPosition, kRotation, kScale, kAlpha };
  struct Track {
    Property property;
    Vec3 from, to;
    Quat fromRot, toRot;
    float duration;
    float elapsed = 0;
    bool realtime;
    Ease ease;
  };
  void Add(Track track);
  void Kill() { tracks_.clear(); }
  bool busy() const { return !tracks_.empty(); }
  void Update() override;

 private:
  std::vector<Track> tracks_;
};

}  // namespace sg
