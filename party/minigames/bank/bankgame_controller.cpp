/*
 * Connects the banks to the match: deposits become match scores, and the scores are copied back
 * into the labels and the per-colour values. The match owns the numbers; this class keeps no score
 * of its own, so it has nothing to reset.
 */
#include "party/minigames/bank/bankgame_controller.h"

#include <string>

#include "party/framework/party_match.h"
#include "party/framework/party_slots.h"
#include "platform/core/game_object.h"
#include "platform/ui/text.h"

namespace sg {

namespace {
// Lets ColorCount return a reference even without a match.
const std::array<int, 4> kNoScores{};
}  // namespace

void BankgameController::Start() {
  // The match has read the set-up by now (it starts first): each colour taking part gets its bank.
  for (int slot = 0; slot < PartySlots::kCount; ++slot) {
    // Without a match no colour plays, so all banks and score plates are hidden.
    const bool plays = match && match->slots().TakesPart(slot);
    if (HomeObject[size_t(slot)])
      HomeObject[size_t(slot)]->SetActive(plays);
    if (ScoreChip[size_t(slot)])
      ScoreChip[size_t(slot)]->SetActive(plays);
  }
}

const std::array<int, 4>& BankgameController::ColorCount() const {
  return match ? match->ColorCount : kNoScores;
}

bool BankgameController::Deposit(int slot) {
  // The slot is checked before AddScore, and a refusal tells the bank not to count or sound the
  // deposit.
  if (!match || !match->IsStart || match->IsGameOver || !PartySlots::IsValid(slot))
    return false;
  match->AddScore(slot);
  return true;
}

void BankgameController::Update() {
  const std::array<int, 4>& count = ColorCount();
  RedValue = count[0];
  BlueValue = count[1];
  GreenValue = count[2];
  YellowValue = count[3];
}

void BankgameController::FixedUpdate() {
  const std::array<int, 4>& count = ColorCount();
  for (size_t slot = 0; slot < ColorText.size(); ++slot) {
    if (ColorText[slot])
      ColorText[slot]->text = std::to_string(count[slot]);
  }
}

}  // namespace sg
