#pragma once

#include <string>
#include <vector>

#include "games/crowd/group_data.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {

class GameTimer;
class Text;

// The in-game panel: the clock, the three biggest groups and the leader's kill count.
class InGame : public Component {
 public:
  Ref<Text> timeTxt;
  Ref<Text> killNumTxt;
  Ref<Text> player1;
  Ref<Text> player2;
  Ref<Text> player3;
  Ref<GameTimer> timer;

  void FixedUpdate() override;
  // "#1 name  count" (or without the place when `place` is 0).
  static std::string Line(int place, const GroupData& group);
  // Fills up to three lines from the live ranking: lines 1 and 2 while two groups are alive,
  // line 3 while three are.
  static void FillLines(const std::vector<GroupRef>& sorted, Text* const lines[3], bool places);
};

}  // namespace sg
