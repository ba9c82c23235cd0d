#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/time/routine.h"

namespace sg {
class Image;
class Text;
}  // namespace sg

namespace sg::stairs {

// The boss's introduction and health bar. Each time the sign is shown it plays its
// introduction, names the boss, then shows the bar and lets the climber aim.
class BossSign : public Component {
 public:
  Ref<GameObject> healthBar;
  float startAnimation = 1.2f;  // length of the introduction, seconds
  Ref<Image> slider;            // the boss's health, a horizontally filled bar
  Ref<Text> bossName;
  Ref<GameObject> banner;  // the introduction's banner, shown while it plays
  float startValue = 1;

  void OnEnable() override;
  void Update() override;
  bool introPlaying() const { return introPlaying_; }

 private:
  Routine Introduce();
  bool introPlaying_ = false;
};

}  // namespace sg::stairs
