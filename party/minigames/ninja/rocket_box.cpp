/*
 * Ends a box by one of two routes, Take or the timed Expire; both go through Leave, and gone_
 * makes whichever comes second do nothing.
 */
#include "party/minigames/ninja/rocket_box.h"

#include "party/minigames/ninja/ninja_game_controller.h"
#include "platform/core/game_object.h"

namespace sg {

RocketBox::RocketBox() {
  Expose("Expire", [this] { Expire(); });
}

void RocketBox::Start() {
  Invoke("Expire", LifeTime);
}

bool RocketBox::Take() {
  if (gone_)
    return false;
  Leave();
  return true;
}

void RocketBox::Expire() {
  if (gone_)
    return;
  StarObject.Instantiate(transform().position(), Quat::Identity());
  Leave();
}

void RocketBox::Leave() {
  // The box can still be touched in the same step after Destroy, so this flag is what closes it.
  gone_ = true;
  if (controller)
    controller->BoxGone(gameObject().name());
  Destroy(&gameObject());
}

}  // namespace sg
