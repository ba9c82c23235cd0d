#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {

class CircleCollider2D;
class GameObject;

// The platform: its trigger area (which the wrestlers tag "Ground" while they stand in it), the
// picture and the water's edge the bots see. It can shrink to nothing, which is how a match in
// which nobody charges still ends: a wrestler whose centre the edge passes falls, and once the
// ring is gone the trigger is switched off and everyone still on it falls.
class SumoRing : public Component {
 public:
  Ref<CircleCollider2D> area;            // the trigger, on this object
  float areaRadius = 0;                  // at full size
  float lookRadius = 0;                  // the platform's edge as drawn, at full size
  Ref<GameObject> look;                  // the picture and the water's edge, scaled with the ring
  std::vector<Ref<GameObject>> hazards;  // ice blocks; they melt once the edge passes them

  void Update() override;

  void StartShrinking(float seconds);
  bool isShrinking() const { return shrinkSeconds_ > 0; }
  // 1 at full size, 0 once gone.
  float size() const { return size_; }

 private:
  void Apply();

  float shrinkSeconds_ = 0;
  float size_ = 1;
};

}  // namespace sg
