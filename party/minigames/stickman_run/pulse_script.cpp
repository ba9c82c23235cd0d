#include "party/minigames/stickman_run/pulse_script.h"

#include <cmath>

#include "platform/core/transform.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/physics2d/collider2d.h"
#include "platform/physics2d/physics2d.h"
#include "platform/time/time.h"

namespace sg {

bool PulseScript::IsOnAt(double t) const {
  if (period <= 0)
    return true;
  double into = std::fmod(t + double(phase), double(period));
  if (into < 0)
    into += double(period);
  return into < double(onSeconds);
}

void PulseScript::Start() {
  ownAlpha_.clear();
  for (const Ref<SpriteRenderer>& sprite : sprites)
    ownAlpha_.push_back(sprite ? sprite->color.a : 1.0f);
  Show(IsOnAt(Time::timeAsDouble()) && !Blocked());
}

bool PulseScript::Blocked() const {
  return keepClearOf != 0 &&
         Physics2D::OverlapBox(transform().position().xy(), clearSize, 0, keepClearOf) != nullptr;
}

// On the physics step, so the piece comes and goes between two steps, never inside one.
void PulseScript::FixedUpdate() {
  const bool on = IsOnAt(Time::timeAsDouble());
  if (on == on_ && shown_)
    return;
  if (on && Blocked())
    return;  // someone is in the way: come back once the place is free
  Show(on);
}

void PulseScript::Show(bool on) {
  on_ = on;
  shown_ = true;
  if (piece)
    piece->SetEnabled(on);
  for (size_t i = 0; i < sprites.size() && i < ownAlpha_.size(); ++i) {
    if (sprites[i])
      sprites[i]->color = sprites[i]->color.WithAlpha(ownAlpha_[i] * (on ? 1.0f : fadedAlpha));
  }
}

}  // namespace sg
