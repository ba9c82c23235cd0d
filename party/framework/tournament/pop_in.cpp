/*
 * Sets the small scale at once, then tweens to full size, overshooting slightly before settling.
 */
#include "party/framework/tournament/pop_in.h"

#include "platform/core/game_object.h"
#include "platform/tween/tween.h"

namespace sg {

void PopIn::OnEnable() {
  gameObject().transform().SetLocalScale({from, from, 1});
  Tween::ScaleTo(gameObject(), {1, 1, 1}, seconds, false, Ease::kOutBack);
}

}  // namespace sg
