/*
 * Small components that animate the title scene, each advancing its own state once per frame. The
 * loading bar and the music run on separate timers, so their durations have to be kept in step by
 * hand.
 */
#include "party/framework/scenes/title_decor.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "platform/core/game_object.h"
#include "platform/time/time.h"
#include "shell/audio/background_music.h"
#include "shell/display/extension_methods.h"
#include "shell/display/remap.h"

namespace sg {

void TitleBob::Start() {
  home_ = transform().localPosition();
}

void TitleBob::Update() {
  // Angular speed for one full cycle per `period`; with 2.4 s and no phase the first peak comes at
  // 0.6 s.
  const float w = 2 * std::numbers::pi_v<float> / period;
  transform().SetLocalPosition(home_ +
                               Vec3{0, amplitude * std::sin((Time::time() + phase) * w), 0});
}

void TitleSpin::Update() {
  transform().Rotate({0, 0, degreesPerSecond * Time::deltaTime()});
}

void TitleConfetti::Update() {
  age_ += Time::deltaTime();
  // `sway` is a sideways speed, so the path swings by a third of it: 0.6 gives 0.2 units either
  // way. Moving in world space keeps the fall straight down while the piece turns.
  const float dx = sway * std::cos(age_ * 3) * Time::deltaTime();
  transform().Translate({dx, -fallSpeed * Time::deltaTime(), 0}, Space::kWorld);
  transform().Rotate({0, 0, turnSpeed * Time::deltaTime()});
}

void TitleLoadingBar::Update() {
  elapsed_ += Time::deltaTime();
  if (remap* p = progress.get())
    p->current = elapsed_;
  if (Image* bar = fill.get())
    bar->fillAmount = std::max(0.0f, ExtensionMethods::RemapClamped(elapsed_, 0, seconds, 0, 1));
}

// Runs after Update so that the label is written once `current` has been set for this frame.
void TitleLoadingBar::LateUpdate() {
  const remap* p = progress.get();
  if (Text* label = percent.get(); label != nullptr && p != nullptr)
    label->text = std::to_string(std::lround(std::clamp(p->Val, 0.0f, 100.0f))) + "%";
}

TitleMusic::TitleMusic() {
  Expose("FadeOut", [] {
    if (BackgroundMusic* music = BackgroundMusic::instance.get())
      music->FadeMusic(false);
  });
}

void TitleMusic::Start() {
  if (BackgroundMusic* music = BackgroundMusic::instance.get()) {
    if (AudioSource* source = music->bgMusicAudiosource.get())
      source->SetVolume(0);  // the fade brings it in from silence
    music->PlayMusic();
    music->FadeMusic(true);
  }
  Invoke("FadeOut", fadeOutAt);
}

}  // namespace sg
