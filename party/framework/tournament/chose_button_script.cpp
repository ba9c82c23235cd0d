/*
 * Handles a game button in a tournament picker: a press draws a scene for its game, adds it to the
 * owning picker and shows the running count on the button.
 */
#include "party/framework/tournament/chose_button_script.h"

#include "party/framework/tournament/big_tournament.h"
#include "party/framework/tournament/party_mini_games.h"
#include "party/framework/tournament/vs_tournament_script.h"
#include "platform/random/random.h"
#include "platform/ui/text.h"

namespace sg {

namespace {
// One of a game's maps, each with equal chance.
std::string AnyMap(MiniGame game, const std::string& fallback) {
  const std::vector<std::string>& maps = PartyMiniGames::Info(game).scenes;
  if (maps.empty())
    return fallback;
  return maps[size_t(Random::Range(0, int(maps.size())))];
}
}  // namespace

ChoseButtonScript::ChoseButtonScript() {
  Expose("MyButton", [this] { MyButton(); });
}

TournamentPicker* ChoseButtonScript::picker() const {
  if (IsVS)
    return VSScript.get();
  return BT.get();
}

// The first flag set wins, in the order tested. Team tournaments always use the button's own
// scene, while the other flagged games draw a random map.
std::string ChoseButtonScript::DrawScene() const {
  if (IsVS)
    return MyLevelName;
  if (IsRace)
    return AnyMap(MiniGame::kCarRace, MyLevelName);
  if (IsRun)
    return AnyMap(MiniGame::kStickmanRun, MyLevelName);
  if (IsTanks)
    return AnyMap(MiniGame::kTankBattle, MyLevelName);
  return MyLevelName;
}

void ChoseButtonScript::MyButton() {
  TournamentPicker* owner = picker();
  if (owner == nullptr || owner->full())
    return;
  owner->AddPick(DrawScene());
  // Written only on a press, so the number does not follow picks made later on other buttons.
  if (Mytext)
    Mytext->text = std::to_string(owner->GameCount);
}

// Polls for a picker back at zero picks and clears the old number.
void ChoseButtonScript::FixedUpdate() {
  const TournamentPicker* owner = picker();
  if (owner != nullptr && owner->GameCount == 0 && Mytext)
    Mytext->text.clear();
}

}  // namespace sg
