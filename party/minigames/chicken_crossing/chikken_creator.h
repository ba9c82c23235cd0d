#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/prefab.h"
#include "platform/core/ref.h"

namespace sg {

class AudioSource;
class ChickenGameController;
class GameObject;

// A home pen ("Finish"). Every chicken brought in scores one for the pen's colour, whoever
// carries it, and a chicken joins the flock shown in the pen.
class ChikkenCreator : public Component {
 public:
  Prefab penChikken;  // the chicken shown in the pen
  Ref<GameObject> ChikkenTransform;
  ClipPtr ChikkenSound;
  Ref<AudioSource> Source;
  int Count = 0;  // the pen's colour slot
  Ref<ChickenGameController> controller;

  // Rows and spacing of the flock around `ChikkenTransform`, so each delivery shows.
  int flockColumns = 6;
  float flockSpacing = 0.36f;

  // One chicken delivered here. Nothing once the match is over.
  void CreateChikken();

  int flock() const { return flock_; }

 private:
  int flock_ = 0;
};

}  // namespace sg
