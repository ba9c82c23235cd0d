#pragma once

#include <string_view>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {

class Text;

// One leaderboard row: "3." and a name.
class UI_LeaderPanel : public Component {
 public:
  Ref<Text> place;
  Ref<Text> playerName;

  void UpdateStatus(int placeNumber, std::string_view name);
};

}  // namespace sg
