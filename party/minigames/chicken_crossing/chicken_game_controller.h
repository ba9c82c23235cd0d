#pragma once

#include <array>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {

class GameObject;
class PartyMatch;
class Text;

// The chicken crossing's controller, on "Main Camera" after its PartyMatch (which runs the
// lifecycle: set-up, start at 0.5 s and 1.2 s, the 60 s clock, the score result and tournament
// points). This class adds the homes of the colours taking part, the deliveries and their limit:
// the match ends once `kDeliveryLimit` chickens are home, whatever the clock says.
class ChickenGameController : public Component {
 public:
  static constexpr int kDeliveryLimit = 20;

  Ref<PartyMatch> match;
  std::array<Ref<GameObject>, 4> HomeObject;  // one pen per colour slot, shown when it plays
  int ChickenCount = 0;                       // delivered in this match, all colours
  std::array<Ref<Text>, 4> ColorText;
  std::array<Ref<GameObject>, 4> ScoreChip;  // each colour's score plate, shown when it plays
  int RedValue = 0, BlueValue = 0, GreenValue = 0, YellowValue = 0;

  void Start() override;
  void Update() override;
  void FixedUpdate() override;

  // A chicken is home in the pen of `slot`: it scores for that colour. False (nothing counted)
  // once the match is over or before it started.
  bool Deliver(int slot);
  const std::array<int, 4>& ColorCount() const;

 private:
  void EndWhenFull();
};

}  // namespace sg
