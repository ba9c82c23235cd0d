#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/time/routine.h"

namespace sg {

class CounSounds;
class Text;

// The start countdown of a match: shown by "StartAnimation" at 0.5 s (which plays the match's
// `SoundGo`), it reads "Ready" until the participants may move at 1.2 s, then "Go!" with the
// countdown's go voice for a moment, and hides itself.
class StartBanner : public Component {
 public:
  Ref<Text> label;
  Ref<CounSounds> voices;
  float readySeconds = 0.7f;
  float goSeconds = 0.6f;

  void OnEnable() override;

 private:
  Routine Run();
};

}  // namespace sg
