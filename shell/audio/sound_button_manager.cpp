/*
 * Keeps the two buttons and the music source in step with one static flag, which both click
 * handlers set before calling Apply. Each handler is named after the button pressed, so
 * SoundOnBtnClick turns the music off.
 */
#include "shell/audio/sound_button_manager.h"

namespace sg {

bool SoundButtonManager::isSoundOpen = true;

SoundButtonManager::SoundButtonManager() {
  Expose("SoundOnBtnClick", [this] { SoundOnBtnClick(); });
  Expose("SoundOffBtnClick", [this] { SoundOffBtnClick(); });
}

void SoundButtonManager::Apply() {
  if (GameObject* on = soundOn.get())
    on->SetActive(isSoundOpen);
  if (GameObject* off = soundOff.get())
    off->SetActive(!isSoundOpen);
  if (AudioSource* source = audiosource.get()) {
    if (isSoundOpen)
      source->Play();
    else
      source->Stop();
  }
}

void SoundButtonManager::Start() {
  // Brings this scene's switch in line with a choice made in an earlier scene.
  Apply();
}

void SoundButtonManager::SoundOnBtnClick() {
  isSoundOpen = false;
  Apply();
}

void SoundButtonManager::SoundOffBtnClick() {
  isSoundOpen = true;
  Apply();
}

}  // namespace sg
