/*
 * Turns a carried chicken's contact with a pen into one delivery: the pen is told first, then the
 * carrier is freed, then the chicken is destroyed.
 */
#include "party/minigames/chicken_crossing/my_chikken_script.h"

#include "party/minigames/chicken_crossing/chikken_creator.h"
#include "party/minigames/chicken_crossing/chikken_player.h"
#include "party/minigames/chicken_crossing/chikken_tags.h"
#include "platform/core/game_object.h"
#include "platform/physics2d/collider2d.h"

namespace sg {

// The search starts at the parent, so a loose item without one yields null.
ChikkenPlayer* CarrierOf(GameObject& item) {
  for (Transform* t = item.transform().parent(); t != nullptr; t = t->parent()) {
    if (auto* walker = t->gameObject().GetComponent<ChikkenPlayer>())
      return walker;
  }
  return nullptr;
}

void MyChikkenScript::OnTriggerEnter2D(Collider2D& other) {
  if (placed_ || !other.gameObject().CompareTag(chikken_tags::kFinish))
    return;
  auto* pen = other.gameObject().GetComponent<ChikkenCreator>();
  if (pen == nullptr)
    return;
  // Set before the pen is called: Destroy does not stop another trigger in the same step, which
  // would score twice.
  placed_ = true;
  pen->CreateChikken();
  if (ChikkenPlayer* carrier = CarrierOf(gameObject()))
    carrier->Delivered();
  Destroy(&gameObject());
}

}  // namespace sg
