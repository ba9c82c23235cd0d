#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {
class Text;
}

namespace sg::stairs {

// Volleys in a row with a headshot, and the "HEADSHOT" banner that shows the combo.
class HeadshotManager : public Component {
 public:
  static Ref<HeadshotManager> instance;
  int headshotsCombo = 0;
  Ref<Text> headshotText;
  float bannerSeconds = 1.0f;

  void Awake() override { instance = this; }
  void Update() override;

  void IncreaseHeadshotCount() { ++headshotsCombo; }
  void ResetHeadshotCount() { headshotsCombo = 0; }
  void DoHeadshotEffect();
  // "HEADSHOT" below a combo of 2, "HEADSHOT X3" for a combo of 3.
  static std::string BannerText(int combo);

 private:
  float shownFor_ = -1;
};

}  // namespace sg::stairs
