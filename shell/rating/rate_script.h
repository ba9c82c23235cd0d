#pragma once

#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

namespace sg {

// The rating prompt. When its scene starts at stage 2 ("RateCount") it fills in: the first time
// with the first-time wording and "Later", afterwards with the repeat wording and "No thanks".
// `Panel` (what the player sees of the prompt) is shown only while the prompt is filled in and
// hidden again by any of the three answers.
class RateScript : public Component {
 public:
  RateScript();

  int RateCount = 0;
  int RandomCount = 0;
  std::vector<Ref<GameObject>> Text1;  // first-time wording
  std::vector<Ref<GameObject>> Text2;  // repeat wording
  Ref<GameObject> LaterButton;
  Ref<GameObject> NoButton;
  Ref<GameObject> Panel;
  ClipPtr ButtonSound;
  ClipPtr ButtonBack;
  ClipPtr OpenPanelSound;
  Ref<AudioSource> Source;

  void Start() override;

  // Ask again after one more counted visit.
  void Later();
  // Never ask again. The scene binds the store page (RateManager::rateGame) to the same button.
  void RateNow();
  void NoThanks();

 private:
  void Play(const ClipPtr& clip);
  void Close();
};

}  // namespace sg
