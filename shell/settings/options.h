#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

namespace sg {

// The options panel of a scene: the sound and vibration switches (each a pair of buttons, one per
// state, of which one is shown), the panel itself, and the way back to the hub. The switches act
// on the settings object (OptionsIntro::Instance); without one, the panel shows the stored states
// and its switches do nothing but flip the buttons.
class Options : public Component {
 public:
  Options();

  Ref<GameObject> SoundButtonOn;  // shown while sound is on; pressing it turns sound off
  Ref<GameObject> SoundButtonOff;
  Ref<GameObject> VButtonOn;  // shown while vibration is on; pressing it turns vibration off
  Ref<GameObject> VButtonOff;
  Ref<GameObject> OptionsPanel;
  // The language choice: the button of the stored language is highlighted.
  Ref<GameObject> ChineseButton;
  Ref<GameObject> EnglishButton;
  ClipPtr ButtonSound;
  ClipPtr ButtonBackSound;
  ClipPtr OpenOptionsSound;
  Ref<AudioSource> Source;

  void Start() override;

  void OffAllSound();
  void OnAllSound();
  void OffVibration();
  void OnVibration();
  void OpenOption();
  void CloseOptionsPanel();
  void ChooseChinese();
  void ChooseEnglish();
  // Back to the hub of the stored layout type.
  void ToHome();

 private:
  void Play(const ClipPtr& clip);
  static void Show(const Ref<GameObject>& shown, const Ref<GameObject>& hidden);
  void Choose(const char* language);
  void ShowLanguage();
};

}  // namespace sg
