#pragma once

#include <array>
#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {

class RaceGameController;
class Text;

// The race as it stands, on screen: each human's place ("1st" to "4th") beside its lap counter,
// live, and the race clock (game time since the cars were let go, so a pause stops it).
class RacePlaces : public Component {
 public:
  Ref<RaceGameController> race;
  std::array<Ref<Text>, 4> PlaceText;  // per colour slot; a slot without a label is skipped
  Ref<Text> ClockText;
  float RaceTime = 0;

  void Update() override;

  // "1st".."4th", or "第1名".."第4名" in Chinese.
  static const char* PlaceName(int place, bool chinese);
  // "m:ss.s"
  static std::string ClockString(float seconds);

 private:
  int clockTenths_ = 0;
  std::string clockString_;  // what ClockString gave for clockTenths_
};

}  // namespace sg
