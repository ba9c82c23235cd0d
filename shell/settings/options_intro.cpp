/*
 * Keeps the sound and vibration switches in one object that survives scene loads, writes each
 * change to the preferences and applies the sound switch as the listener volume. Haptics finds
 * that object through Instance and checks the vibration switch before asking it for feedback.
 */
#include "shell/settings/options_intro.h"

#include "platform/audio/audio_system.h"
#include "platform/core/game_object.h"
#include "platform/prefs/pref_store.h"

namespace sg {

Ref<OptionsIntro> OptionsIntro::Instance;
std::function<void(float, int)> OptionsIntro::rumble;

OptionsIntro::OptionsIntro() {
  Expose("OffAllSound", [this] { OffAllSound(); });
  Expose("OnAllSound", [this] { OnAllSound(); });
  Expose("OffVibration", [this] { OffVibration(); });
  Expose("OnVibration", [this] { OnVibration(); });
  Expose("TriggerVibrate", [this] { TriggerVibrate(); });
  Expose("TriggerSelection", [this] { TriggerSelection(); });
}

void OptionsIntro::Awake() {
  if (Instance && Instance.get() != this) {
    DestroyImmediate(&gameObject());
    // Without this return the rejected copy would go on to replace the surviving Instance.
    return;
  }
  Instance = this;
  gameObject().DontDestroyOnLoad();
  // A missing key reads as 0, so both switches are on at a first start.
  AudioCheck = PlayerPrefs::GetInt("AudioCheck", 0);
  VibrationCheck = PlayerPrefs::GetInt("VibrationCheck", 0);
  if (AudioCheck == 1)
    AudioListener::SetVolume(0);
  if (AudioCheck == 0)
    AudioListener::SetVolume(1);
}

void OptionsIntro::OffAllSound() {
  AudioCheck = 1;
  AudioListener::SetVolume(0);
  PlayerPrefs::SetInt("AudioCheck", AudioCheck);
}

void OptionsIntro::OnAllSound() {
  AudioCheck = 0;
  AudioListener::SetVolume(1);
  PlayerPrefs::SetInt("AudioCheck", AudioCheck);
}

void OptionsIntro::OffVibration() {
  VibrationCheck = 1;
  PlayerPrefs::SetInt("VibrationCheck", 1);
}

void OptionsIntro::OnVibration() {
  VibrationCheck = 0;
  // This pulse does not pass through Haptics, so a caller that adds Haptics::Selection() would
  // cause a second one, the switch being 0 by now.
  TriggerSelection();
  PlayerPrefs::SetInt("VibrationCheck", VibrationCheck);
}

void OptionsIntro::TriggerVibrate() {
  ++vibrateCount;
  // The count rises even when no rumble function is installed.
  if (rumble)
    rumble(0.8f, 180);
}

void OptionsIntro::TriggerSelection() {
  ++selectionCount;
  if (rumble)
    rumble(0.25f, 40);
}

void Haptics::Selection() {
  OptionsIntro* settings = OptionsIntro::Instance.get();
  if (settings != nullptr && settings->VibrationCheck == 0)
    settings->TriggerSelection();
}

void Haptics::Vibrate() {
  OptionsIntro* settings = OptionsIntro::Instance.get();
  if (settings != nullptr && settings->VibrationCheck == 0)
    settings->TriggerVibrate();
}

}  // namespace sg
