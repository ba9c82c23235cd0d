#include "party/framework/tournament/chose_button_script.h"

#include "party/framework/tournament/big_tournament.h"
#include "party/framework/tournament/vs_tournament_script.h"
#include "platform/random/random.h"
#include "platform/ui/text.h"

namespace sg {

namespace {
const std::string kRunMaps[] = {"SampleScene", "RunMap2", "RunMap3", "RunMap4"};
}  // namespace

ChoseButtonScript::ChoseButtonScript() {
  Expose("MyButton", [this] { MyButton(); });
}

TournamentPicker* ChoseButtonScript::picker() const {
  if (IsVS)
    return VSScript.get();
  return BT.get();
}

std::string ChoseButtonScript::DrawScene() const {
  if (IsVS)
    return MyLevelName;
  if (IsRace)
    return "RaceMap" + std::to_string(Random::Range(1, 7));
  if (IsRun)
    return kRunMaps[Random::Range(0, 4)];
  if (IsTanks)
    return "TankMap" + std::to_string(Random::Range(1, 9));
  return MyLevelName;
}

void ChoseButtonScript::MyButton() {
  TournamentPicker* owner = picker();
  if (owner == nullptr || owner->full())
    return;
  owner->AddPick(DrawScene());
  if (Mytext)
    Mytext->text = std::to_string(owner->GameCount);
}

void ChoseButtonScript::FixedUpdate() {
  const TournamentPicker* owner = picker();
  if (owner != nullptr && owner->GameCount == 0 && Mytext)
    Mytext->text.clear();
}

}  // namespace sg
