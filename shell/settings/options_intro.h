#pragma once

#include <functional>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {

// The settings object: the sound and vibration switches ("AudioCheck", "VibrationCheck"; 0 = on),
// kept across scene loads. A second copy destroys itself at once.
class OptionsIntro : public Component {
 public:
  OptionsIntro();
  static Ref<OptionsIntro> Instance;

  int AudioCheck = 0;
  int VibrationCheck = 0;

  void Awake() override;

  void OffAllSound();
  void OnAllSound();
  void OffVibration();
  void OnVibration();
  // Strong feedback and light selection feedback. They do not check "VibrationCheck" themselves:
  // callers go through Haptics, which does. On the desktop: a short rumble on a gamepad that has
  // one; the counts are for tests.
  virtual void TriggerVibrate();
  virtual void TriggerSelection();
  int vibrateCount = 0;
  int selectionCount = 0;
  // The desktop's rumble, installed by the window layer.
  static std::function<void(float strength, int milliseconds)> rumble;
};

// The haptic convention of every screen: feedback only while "VibrationCheck" is 0, and nothing
// at all in a scene run without a settings object. Call Selection() after handling a button press
// and Vibrate() on strong events (a race won, a wrestler falling off the ring).
class Haptics {
 public:
  static void Selection();  // after a button press
  static void Vibrate();    // on strong events
};

}  // namespace sg
