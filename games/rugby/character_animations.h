#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {

class Animator;

// A runner's animation state. The state is what the game code sets; every physics step a change
// of state plays the figure's clip for it. A knock-over shows its own clip over the state while
// it lasts, and a tackle plays once.
class CharacterAnimations : public Component {
 public:
  enum AnimationState {
    Idle1 = 0,
    Idle2 = 1,
    WithBallRunning = 2,
    WithoutBallRunning = 3,
    None = 4
  };

  static inline Ref<CharacterAnimations> instance;

  Ref<Animator> thisAnimator;
  int currentState = None;
  int previousState = None;
  bool knocked = false;

  // The figure clip a state plays.
  static const char* ClipOf(int state);

  void Awake() override;
  void FixedUpdate() override;
  void PlayTackle();

 private:
  bool showingKnock_ = false;
  float tackleLeft_ = 0;
};

}  // namespace sg
