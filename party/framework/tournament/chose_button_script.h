#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {

class BigTournament;
class Text;
class TournamentPicker;
class VsTournamentScript;

// One game button of a tournament picker. `MyButton` adds the button's game to its picker: in
// the big tournament the race, run and tank buttons draw a track or map anew on every press,
// other buttons pick `MyLevelName`. The label shows the number of this button's latest pick and
// is cleared, every physics step, while the picker holds no picks.
class ChoseButtonScript : public Component {
 public:
  ChoseButtonScript();

  std::string MyLevelName;
  Ref<Text> Mytext;
  Ref<BigTournament> BT;
  Ref<VsTournamentScript> VSScript;
  bool IsRace = false, IsRun = false, IsTanks = false;
  bool IsVS = false;  // belongs to the two-team picker

  void MyButton();
  void FixedUpdate() override;

  // The scene a press picks: drawn for the big tournament's race, run and tank buttons.
  std::string DrawScene() const;

 private:
  TournamentPicker* picker() const;
};

}  // namespace sg
