#include "games/arena_brawler/w_camera_follow.h"

#include "games/arena_brawler/arena_keys.h"
#include "games/arena_brawler/global.h"
#include "platform/core/game_object.h"
#include "platform/engine/application.h"
#include "platform/prefs/pref_store.h"
#include "platform/scene/scene_manager.h"
#include "platform/time/time.h"
#include "platform/tween/tween.h"
#include "shell/scene_names.h"

namespace sg {

Ref<WCameraFollow> WCameraFollow::instance;
float WCameraFollow::newxoffset = 0;
float WCameraFollow::newyoffset = 14;
float WCameraFollow::newzoffset = -12;

namespace {
constexpr float kOffsetEase = 10;  // times the step
}  // namespace

void WCameraFollow::Awake() {
  instance = this;
  PlayersAmount = 0;
  const int n = PlayerPrefs::GetInt(arena_keys::kCurrentChar, 1);
  if (n >= 1 && n <= int(chars.size()) && chars[size_t(n - 1)])
    chars[size_t(n - 1)].Instantiate(playerStart, Quat::Euler({0, playerYaw, 0}));
  StartCoroutine(CountBots());
}

void WCameraFollow::OnDestroy() {
  if (instance.get() == this)
    instance = nullptr;
}

Routine WCameraFollow::CountBots() {
  co_await WaitForSecondsRealtime{kCountAfter};
  PlayersAmount += int(GameObject::FindGameObjectsWithTag(arena_keys::kBotTag).size());
  StartLookingForGameEnd = true;
}

void WCameraFollow::Start() {
  Application::SetTargetFrameRate(60);
  newxoffset = Xoffset;
  newyoffset = Yoffset;
  newzoffset = Zoffset;
}

void WCameraFollow::FixedUpdate() {
  // A character that is out no longer leads the camera: it stays over the arena.
  if (FollowedObject && FollowedObject->activeInHierarchy()) {
    const Vec3 at = FollowedObject->transform().position();
    const Vec3 desired{at.x + Xoffset, Yoffset, at.z + Zoffset};
    const Vec3 now = transform().position();
    transform().SetPosition(now + (desired - now) * kCatchUp);
  }
  if (Yoffset != newyoffset) {
    const float t = kOffsetEase * Time::fixedDeltaTime();
    Yoffset = Lerp(Yoffset, newyoffset, t);
    Zoffset = Lerp(Zoffset, newzoffset, t);
  }
  // A match that already ended (the player fell, or time ran out) shows its continue panel and
  // never turns into a win afterwards.
  if (StartLookingForGameEnd && PlayersAmount == Global::KillsNumber && !loading_ &&
      (Global::instance == nullptr || !Global::instance->ended())) {
    loading_ = true;
    if (Global::instance)
      Global::instance->EndMatch(Global::End::kCleared);
    SceneManager::LoadScene(scenes::kArenaPodium);
  }
}

void WCameraFollow::PlayerGrew() {
  newyoffset *= kGrowthBackOff;
  newzoffset *= kGrowthBackOff;
  DoSize();
}

void WCameraFollow::DoSize() {
  if (!SizeUp)
    return;
  if (flash_.running())
    StopCoroutine(flash_);
  flash_ = StartCoroutine(Flash());
}

Routine WCameraFollow::Flash() {
  GameObject& picture = *SizeUp;
  Tween::Kill(picture);
  // Each flash starts from the picture's own size, so that flashes in a row do not shrink it.
  if (!restScaleKnown_) {
    restScale_ = picture.transform().localScale();
    restScaleKnown_ = true;
  }
  const Vec3 scale = restScale_;
  Tween::ScaleTo(picture, scale * 1.2f, 0.2f, true);
  Tween::FadeTo(picture, 1, 0.2f, true);
  co_await WaitForSecondsRealtime{2};
  if (!SizeUp)
    co_return;
  Tween::ScaleTo(*SizeUp, scale, 0.2f, true);
  Tween::FadeTo(*SizeUp, 0, 0.5f, true);
}

}  // namespace sg
