/*
 * Passes colour points on to the match and brings its totals back for display. The match owns the
 * score; the fields here are copies, so changing them scores nothing. Slots run red 0, blue 1,
 * green 2, yellow 3 throughout.
 */
#include "party/minigames/sea_battle/sea_battle_controller.h"

#include <string>

#include "party/framework/party_match.h"
#include "platform/core/game_object.h"
#include "platform/ui/text.h"

namespace sg {

SeaBattleController::SeaBattleController() {
  Expose("AddRedPoint", [this] { AddRedPoint(); });
  Expose("AddBluePoint", [this] { AddBluePoint(); });
  Expose("AddGreenPoint", [this] { AddGreenPoint(); });
  Expose("AddYellowPoint", [this] { AddYellowPoint(); });
  Expose("DeleteRedPoint", [this] { DeleteRedPoint(); });
  Expose("DeleteBluePoint", [this] { DeleteBluePoint(); });
  Expose("DeleteGreenPoint", [this] { DeleteGreenPoint(); });
  Expose("DeleteYellowPoint", [this] { DeleteYellowPoint(); });
}

void SeaBattleController::AddPoint(int slot, int amount) {
  // Without a match the point is dropped and not kept for later.
  if (match)
    match->AddScore(slot, amount);
}

bool SeaBattleController::running() const {
  return match && match->IsStart && !match->IsGameOver;
}

void SeaBattleController::Update() {
  // With no match the last copied counts stay, and the four values repeat them.
  if (match)
    ColorCount = match->ColorCount;
  RedValue = ColorCount[0];
  BlueValue = ColorCount[1];
  GreenValue = ColorCount[2];
  YellowValue = ColorCount[3];
}

void SeaBattleController::FixedUpdate() {
  for (size_t slot = 0; slot < ColorText.size(); ++slot) {
    // Labels that were never set are skipped. The text reads the match directly, so it need not
    // wait for Update's copy.
    if (ColorText[slot])
      ColorText[slot]->text = std::to_string(match ? match->ColorCount[slot] : ColorCount[slot]);
  }
}

}  // namespace sg
