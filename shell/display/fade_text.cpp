/*
 * Runs one endless routine that alternates two fade legs, each setting the text colour once a
 * frame. An object without a Text starts no routine.
 */
#include "shell/display/fade_text.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/time/time.h"
#include "platform/ui/text.h"

namespace sg {

void FadeText::OnEnable() {
  // Disabling the component alone leaves its routine running: never breathe twice.
  StopCoroutine(breathing_);
  if (gameObject().GetComponent<Text>() != nullptr)
    breathing_ = StartCoroutine(Breathe());
}

Routine FadeText::Breathe() {
  for (;;) {
    co_await Leg(1, 0);
    co_await Leg(0, 1);
  }
}

Routine FadeText::Leg(float fromAlpha, float toAlpha) {
  for (float t = 0;;) {
    const float k = std::min(t, 1.0f);
    if (Text* text = gameObject().GetComponent<Text>())
      text->color = Color::White().WithAlpha(fromAlpha + (toAlpha - fromAlpha) * k);
    if (t >= 1)
      co_return;
    co_await NextFrame{};
    // With effectTime 2, a 0.5 s frame adds 0.25. A zero or negative duration sets t to 1, so the
    // leg finishes without dividing by zero.
    t = effectTime > 0 ? t + Time::deltaTime() / effectTime : 1;
  }
}

}  // namespace sg
