#pragma once

#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {

class AudioSource;
class GameObject;
class SteeringBody;

// What a fleeing bot figure shows and sounds like while its steering body runs it: the run
// animation whenever it runs flat out, a step sound (one of two at random) every 0.25 s of
// movement, the stop animation while its movement flag is off, and its drawn body turned the
// way it runs.
class FigureSteps : public Component {
 public:
  static constexpr const char* kStopClip = "PlayerStopAnimation";
  static constexpr const char* kMoveClip = "PlayerMoveAnimation";
  static constexpr float kStepEvery = 0.25f;

  Ref<SteeringBody> body;
  Ref<AudioSource> Source;
  ClipPtr Step1, Step2;
  Ref<GameObject> look;  // turned to the running direction
  std::string Anim = kStopClip;
  float StepTimer = 0;

  void Update() override;
};

}  // namespace sg
