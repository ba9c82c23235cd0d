#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/math/vec.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace sg {

class remap;

// Decorations of the party collection's title scene. None of them affects what the scene does.

// Floats its object up and down around where it started.
class TitleBob : public Component {
 public:
  float amplitude = 0.25f;  // world units
  float period = 2.4f;      // seconds
  float phase = 0;          // seconds
  void Start() override;
  void Update() override;

 private:
  Vec3 home_;
};

// Turns its object around the view axis at a steady rate.
class TitleSpin : public Component {
 public:
  float degreesPerSecond = 60;
  void Update() override;
};

// Confetti: drifts down with a sideways sway, turning as it goes.
class TitleConfetti : public Component {
 public:
  float fallSpeed = 1.5f;  // world units per second
  float sway = 0.6f;
  float turnSpeed = 180;  // degrees per second
  void Update() override;

 private:
  float age_ = 0;
};

// The loading bar: fills with the title's wait and shows how much of it has passed.
class TitleLoadingBar : public Component {
 public:
  Ref<Image> fill;
  Ref<Text> percent;
  Ref<remap> progress;  // its `current` is the elapsed wait; its Val the percentage done
  float seconds = 3.5f;
  void Update() override;
  void LateUpdate() override;

 private:
  float elapsed_ = 0;
};

// Starts the title music with a fade in, and fades it out just before the menu opens.
class TitleMusic : public Component {
 public:
  TitleMusic();
  float fadeOutAt = 3.0f;  // seconds of game time after the scene starts
  void Start() override;
};

}  // namespace sg
