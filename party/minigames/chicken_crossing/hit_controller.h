#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {

class AudioSource;
class GameObject;

// A participant's knock-down, on an object of its own (the participant itself is hidden while
// it lies on the road): the knocked-down figure takes its place and facing for 1.5 s, then the
// participant stands up where it fell.
class HitController : public Component {
 public:
  HitController();

  Ref<GameObject> knockedFigure;  // the figure lying on the road, hidden until a knock-down
  Ref<GameObject> Player;         // the participant
  ClipPtr HitSound;               // knocked down with empty hands
  ClipPtr CarHitSound;            // knocked down while carrying
  Ref<AudioSource> Source;

  static constexpr float kDownSeconds = 1.5f;

  // Knocks the participant down, the figure turned to `facingDegrees` (about the view axis);
  // nothing while it is already down.
  void KnockDown(bool lostItem, float facingDegrees);
  // Shows the participant again (reached by name from the knock-down's timer).
  void StandUp();

  bool down() const { return down_; }

 private:
  bool down_ = false;
};

}  // namespace sg
