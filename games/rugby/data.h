#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {

// A bot's record: its side and whether it carries the ball.
class Data : public Component {
 public:
  static inline Ref<Data> instance;

  bool isTeamA = false;
  bool isCarringBall = false;

  // Set in the template; read by nothing.
  std::string teamName;
  bool touchDown = false;

  void Awake() override { instance = this; }
};

}  // namespace sg
