#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {

class Text;

// The match clock: counts down while the match runs and ends it at zero.
class GameTimer : public Component {
 public:
  static constexpr char kTimeUp[] = "T-UP!";
  Ref<Text> timeText;
  float targetTime = 60;

  void Update() override;
  // Whole minutes and seconds left, "01:00".
  static std::string Format(float seconds);
};

}  // namespace sg
