#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/time/routine.h"

namespace sg {

class Text;

// The match clock: two minutes in game time, counted down once a second after the start; at
// zero it shows the time-up screen and freezes game time.
class TimeBehaviour : public Component {
 public:
  static int timer;    // seconds left
  static bool isTime;  // the start asks the clock to run
  Ref<GameObject> WinImage;
  Ref<GameObject> TheWinner;
  Ref<Text> TimeText;

  static constexpr int kMatchSeconds = 120;

  void Start() override;
  void Update() override;
  // "MM : SS".
  static std::string Format(int seconds);

 private:
  Routine Tick();
};

}  // namespace sg
