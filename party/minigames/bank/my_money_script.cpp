/*
 * Decides the end of a carried bag by what it touches first: a bank or a car.
 */
#include "party/minigames/bank/my_money_script.h"

#include "party/minigames/bank/add_money_count_script.h"
#include "party/minigames/chicken_crossing/chikken_player.h"
#include "party/minigames/chicken_crossing/chikken_tags.h"
#include "party/minigames/chicken_crossing/my_chikken_script.h"
#include "platform/core/game_object.h"
#include "platform/physics2d/collider2d.h"

namespace sg {

void MyMoneyScript::OnTriggerEnter2D(Collider2D& other) {
  if (done_)
    return;
  GameObject& hit = other.gameObject();
  ChikkenPlayer* carrier = CarrierOf(gameObject());
  if (hit.CompareTag(chikken_tags::kFinish)) {
    auto* bank = hit.GetComponent<AddMoneyCountScript>();
    // A "Finish" object without the bank script leaves the bag in hand.
    if (bank == nullptr)
      return;
    // Set first, so a bag touching bank and car together counts once. The bag is used up even if
    // the deposit is refused.
    done_ = true;
    bank->CreateChikken();
    if (carrier != nullptr)
      carrier->Delivered();
    Destroy(&gameObject());
  } else if (hit.CompareTag(chikken_tags::kCar) && carrier != nullptr) {
    done_ = true;
    carrier->HitMoney();
    Destroy(&gameObject());
  }
}

}  // namespace sg
