/*
 * Waits for the first press, then runs a fade measured in real time, so a slowed or paused game
 * clock doesn't hold it up. Update starts the routine once; the routine notes the starting alpha,
 * lowers it each frame and destroys the hint at the end.
 */
#include "shell/display/destroy_after_time.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/input/input.h"
#include "platform/time/time.h"
#include "platform/ui/graphic.h"

namespace sg {

void destroyAfterTime::Update() {
  if (Done || !Input::GetMouseButtonDown(0))
    return;
  // Set before the routine starts, so a second tap can't begin another fade.
  Done = true;
  StartCoroutine(FadeAndDestroy());
}

float destroyAfterTime::StartAlpha() const {
  if (const auto* sprite = gameObject().GetComponent<SpriteRenderer>())
    return sprite->color.a;
  if (const auto* graphic = gameObject().GetComponent<Graphic>())
    return graphic->color.a;
  return 1;
}

void destroyAfterTime::SetAlpha(float alpha) {
  if (auto* sprite = gameObject().GetComponent<SpriteRenderer>())
    sprite->color.a = alpha;
  else if (auto* graphic = gameObject().GetComponent<Graphic>())
    graphic->color.a = alpha;
}

Routine destroyAfterTime::FadeAndDestroy() {
  const float from = StartAlpha();
  const double start = Time::realtimeAsDouble();
  for (;;) {
    const float k = std::min(1.0f, float(Time::realtimeAsDouble() - start) / kFadeSeconds);
    // Scales the starting alpha rather than assuming 1: from 0.8, half a second in gives k = 0.5
    // and alpha 0.4.
    SetAlpha(from * (1 - k));
    if (k >= 1)
      break;
    co_await NextFrame{};
  }
  Transform* parent = transform().parent();
  Destroy(parent != nullptr ? &parent->gameObject() : &gameObject());
}

}  // namespace sg
