#pragma once

#include <array>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {

class GameObject;
class PartyMatch;
class Text;

// The bank's controller, on "Main Camera" after its PartyMatch (which runs the lifecycle: set-up,
// start at 0.5 s and 1.2 s, the 85 s clock, the score result and tournament points; the menu
// button opens the menu's first page). This class adds the banks of the colours taking part and
// the deposits.
class BankgameController : public Component {
 public:
  Ref<PartyMatch> match;
  std::array<Ref<GameObject>, 4> HomeObject;  // one bank per colour slot, shown when it plays
  std::array<Ref<Text>, 4> ColorText;
  std::array<Ref<GameObject>, 4> ScoreChip;  // each colour's score plate, shown when it plays
  int RedValue = 0, BlueValue = 0, GreenValue = 0, YellowValue = 0;

  void Start() override;
  void Update() override;
  void FixedUpdate() override;

  // A bag is in the bank of `slot`: one for that colour. False (nothing counted) for a slot
  // outside 0..3, before the start or once the match is over.
  bool Deposit(int slot);
  const std::array<int, 4>& ColorCount() const;
};

}  // namespace sg
