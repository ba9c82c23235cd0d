/*
 * Shows the headshot banner and times it. DoHeadshotEffect sets the text and restarts the timer,
 * and Update animates the banner until the time is up.
 */
#include "games/stairs_shooter/headshot_manager.h"

#include "games/stairs_shooter/sounds_manager.h"
#include "platform/core/game_object.h"
#include "platform/time/time.h"
#include "platform/ui/text.h"

namespace sg::stairs {

Ref<HeadshotManager> HeadshotManager::instance;

std::string HeadshotManager::BannerText(int combo) {
  if (combo < 2)
    return "HEADSHOT";
  return "HEADSHOT X" + std::to_string(combo);
}

void HeadshotManager::DoHeadshotEffect() {
  if (headshotText) {
    headshotText->text = BannerText(headshotsCombo);
    headshotText->gameObject().SetActive(true);
  }
  // Zero starts the timer, also for a banner already showing; a negative value means none is
  // running.
  shownFor_ = 0;
  if (SoundsManager::instance)
    SoundsManager::instance->PlayHeadshotSound();
}

void HeadshotManager::Update() {
  if (shownFor_ < 0 || !headshotText)
    return;
  shownFor_ += Time::deltaTime();
  // The banner pops in large and settles, then goes.
  const float t = shownFor_ / bannerSeconds;
  // Scale falls from 1.6 at t = 0 through 1.2 at 0.1 to 1.0 at 0.15, so it settles without a jump.
  headshotText->transform().SetLocalScale(Vec3::One() * (t < 0.15f ? 1.6f - 4 * t : 1.0f));
  if (t >= 1) {
    headshotText->gameObject().SetActive(false);
    shownFor_ = -1;
  }
}

}  // namespace sg::stairs
