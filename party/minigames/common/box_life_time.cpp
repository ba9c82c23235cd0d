#include "party/minigames/common/box_life_time.h"

#include "platform/core/game_object.h"

namespace sg {

BoxLifeTime::BoxLifeTime() {
  Expose("Expire", [this] { Expire(); });
}

void BoxLifeTime::Start() {
  Invoke("Expire", LifeTime);
}

void BoxLifeTime::Expire() {
  // A box someone took in this same frame is theirs: it does not expire as well.
  if (expired_ || gameObject().isDestroyPending())
    return;
  expired_ = true;
  const Transform& at = transform();
  StarObject.Instantiate(at.position(), at.rotation());
  if (onExpired)
    onExpired(*this);
  Destroy(&gameObject());
}

}  // namespace sg
