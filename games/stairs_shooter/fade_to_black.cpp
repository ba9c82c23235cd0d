/*
 * Raises an image's alpha after Play and keeps it clear until then.
 */
#include "games/stairs_shooter/fade_to_black.h"

#include "platform/math/vec.h"
#include "platform/time/time.h"
#include "platform/ui/image.h"

namespace sg::stairs {

void FadeToBlack::Play() {
  playing_ = true;
  elapsed_ = 0;
}

void FadeToBlack::Update() {
  if (!image)
    return;
  if (playing_)
    elapsed_ += Time::deltaTime();
  // At 0.3 s of 0.6 the alpha is 0.5; past the end the clamp holds it at 1.
  const float alpha = playing_ ? Clamp01(elapsed_ / clipLength) : 0.0f;
  image->color = image->color.WithAlpha(alpha);
}

}  // namespace sg::stairs
