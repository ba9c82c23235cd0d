/*
 * Passes a bag to the controller for this bank's colour, counting and sounding it only if Deposit
 * accepts.
 */
#include "party/minigames/bank/add_money_count_script.h"

#include "party/minigames/bank/bankgame_controller.h"
#include "platform/audio/audio_source.h"

namespace sg {

void AddMoneyCountScript::CreateChikken() {
  if (!Controller || !Controller->Deposit(Count))
    return;
  ++deposits_;
  if (Source && ChikkenSound)
    Source->PlayOneShot(ChikkenSound);
}

}  // namespace sg
