/*
 * Plays one-off clips on temporary child objects: Play creates a holder and remembers its source
 * in playing_, and Update destroys the holders whose source has stopped. Headshot and coin sounds
 * use standing sources instead.
 */
#include "games/stairs_shooter/sounds_manager.h"

#include <algorithm>

#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/core/game_object.h"

namespace sg::stairs {

Ref<SoundsManager> SoundsManager::instance;
bool SoundsManager::audioEnabled = true;

void SoundsManager::Update() {
  // Muting is ours to do; unmuting is left to the app's sound setting, which owns the volume.
  if (!audioEnabled)
    AudioListener::SetVolume(0);
  // Finished entries are only nulled here and erased after the loop, because erasing inside it
  // would invalidate its iterators.
  for (Ref<AudioSource>& source : playing_) {
    if (source && !source->isPlaying()) {
      Destroy(&source->gameObject());
      source = nullptr;
    }
  }
  std::erase_if(playing_, [](const Ref<AudioSource>& s) { return !s; });
}

void SoundsManager::Play(const ClipPtr& clip) {
  if (!clip)
    return;
  GameObject* holder = GameObject::Create(clip->Name() + "_AudioSource", &gameObject());
  auto* source = holder->AddComponent<AudioSource>();
  source->clip = clip;
  source->Play();
  playing_.emplace_back(source);
}

void SoundsManager::PlayMenuButtonSound() {
  if (!gameSounds.empty())
    Play(gameSounds[0]);
}

void SoundsManager::PlayGameOverSound() {
  if (gameSounds.size() > 1)
    Play(gameSounds[1]);
}

void SoundsManager::PlayHeadshotSound() {
  // A headshot during the sound doesn't restart it; the coin sound has no such check.
  if (HeadshotSound && !HeadshotSound->isPlaying())
    HeadshotSound->Play();
}

void SoundsManager::PlayCoinSound() {
  if (CoinSound)
    CoinSound->Play();
}

}  // namespace sg::stairs
