/*
 * Waits for the animator's trigger, then raises the curtain's alpha with elapsed time and leaves
 * it opaque.
 */
#include "games/human_race/screen_fade.h"

#include "platform/core/game_object.h"
#include "platform/graphics/animator.h"
#include "platform/time/time.h"
#include "platform/ui/image.h"

namespace sg {

void ScreenFade::Start() {
  if (curtain)
    curtain->color.a = 0;
}

void ScreenFade::Update() {
  if (anim && anim->ConsumeTrigger("Fade"))
    elapsed_ = 0;
  if (elapsed_ < 0 || !curtain)
    return;
  elapsed_ += Time::deltaTime();
  // With 0.6 seconds, 0.3 elapsed gives 0.5; a duration of zero or less is opaque at once.
  curtain->color.a = seconds > 0 ? Clamp01(elapsed_ / seconds) : 1;
  curtain->raycastTarget = true;  // no more presses while the scene changes
}

}  // namespace sg
