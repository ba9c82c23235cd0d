#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/prefab.h"
#include "platform/core/ref.h"

namespace sg {

class SpriteRenderer;

// One bomb marker on the floor: it pops in ("HazardAnimation"), blinks ("HazardLoopAnimation")
// faster as its fuse burns, and after `LifeTime` plus a random 0 to 0.2 s leaves its explosion
// (tagged "Box") on its tile and disappears.
class HazardAnimationScript : public Component {
 public:
  static constexpr float kIntro = 0.4f;     // "HazardAnimation", then the loop
  static constexpr float kLateness = 0.2f;  // the most a marker goes off after its fuse
  static constexpr const char* kIntroClip = "HazardAnimation";
  static constexpr const char* kLoopClip = "HazardLoopAnimation";

  std::string Anim;  // the clip playing
  float LifeTime = 0;
  Prefab explosion;
  Ref<SpriteRenderer> sprite;
  float size = 1;  // drawn across once popped in

  void StartHazard();
  void Update() override;

  bool started() const { return started_; }
  // Seconds until it goes off (its lateness drawn at the start included).
  float remaining() const { return fuseEnd_ - age_; }

 private:
  void Explode();

  bool started_ = false;
  bool exploded_ = false;
  float age_ = 0;
  float fuseEnd_ = 0;
};

}  // namespace sg
