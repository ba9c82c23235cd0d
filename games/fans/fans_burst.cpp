/*
 * Starts a move and a shrink tween on each child, then destroys the whole object.
 */
#include "games/fans/fans_burst.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/tween/tween.h"

namespace sg {

void FansBurst::Start() {
  const int n = transform().childCount();
  int i = 0;
  for (Transform* piece : transform().children()) {
    // Evenly round the circle, alternately higher and lower.
    const float angle = 6.2831853f * float(i) / float(n > 0 ? n : 1);
    // Four pieces leave at 0, 90, 180 and 270 degrees, to heights 0.9, 1.6, 0.9 and 1.6.
    const Vec3 to{std::cos(angle) * reach, (i % 2 ? 1.6f : 0.9f), std::sin(angle) * reach};
    Tween::MoveLocalTo(piece->gameObject(), to, seconds, true, Ease::kOutQuad);
    Tween::ScaleTo(piece->gameObject(), Vec3{0.01f, 0.01f, 0.01f}, seconds, true, Ease::kLinear);
    ++i;
  }
  StartCoroutine(RemoveAfterwards());
}

Routine FansBurst::RemoveAfterwards() {
  // The extra tenth of a second lets the tweens finish before their pieces go.
  co_await WaitForSecondsRealtime{seconds + 0.1f};
  Destroy(&gameObject());
}

}  // namespace sg
