#pragma once

#include <array>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {

class GameObject;
class PartyMatch;
class Text;

// The sea battle's controller, on "Main Camera" after its PartyMatch (which runs the lifecycle of
// a score game: set-up, start at 0.5 s and 1.2 s, the 60 s clock, the result and the tournament
// points). This class keeps the colours' points: a cannonball adds or takes one for its cannon's
// colour. Points reported after the end of the match count for nothing.
class SeaBattleController : public Component {
 public:
  SeaBattleController();

  Ref<PartyMatch> match;
  std::array<Ref<Text>, 4> ColorText;  // each colour's points, refreshed every physics step
  std::array<int, 4> ColorCount{};     // copied from the match every frame
  int RedValue = 0, BlueValue = 0, GreenValue = 0, YellowValue = 0;
  Ref<GameObject> PopUpParent;  // the HUD canvas the score pop-ups go on

  void Update() override;
  void FixedUpdate() override;

  void AddRedPoint() { AddPoint(0, 1); }
  void AddBluePoint() { AddPoint(1, 1); }
  void AddGreenPoint() { AddPoint(2, 1); }
  void AddYellowPoint() { AddPoint(3, 1); }
  void DeleteRedPoint() { AddPoint(0, -1); }
  void DeleteBluePoint() { AddPoint(1, -1); }
  void DeleteGreenPoint() { AddPoint(2, -1); }
  void DeleteYellowPoint() { AddPoint(3, -1); }
  // One point more (+1) or less (-1) for a colour slot; no lower limit.
  void AddPoint(int slot, int amount);
  bool running() const;
};

}  // namespace sg
