/*
 * Trails the followed object by closing a fixed share of the gap each physics step. The offsets
 * ease towards static targets, which Start sets and PlayerGrew multiplies. Growth also flashes a
 * picture through a coroutine.
 */
#include "games/fans/l_camera_follow.h"

#include "platform/core/game_object.h"
#include "platform/engine/application.h"
#include "platform/math/vec.h"
#include "platform/time/time.h"
#include "platform/tween/tween.h"

namespace sg {

float LCameraFollow::newxoffset = 0;
float LCameraFollow::newyoffset = 18;
float LCameraFollow::newzoffset = -25;

namespace {
constexpr float kHeight = 18, kDistance = -25;
constexpr float kCatchUp = 0.05f;  // of the way, every physics step
constexpr float kOffsetEase = 10;  // times the step
}  // namespace

void LCameraFollow::Awake() {
  instance = this;
}

void LCameraFollow::OnDestroy() {
  if (instance == this)
    instance = nullptr;
}

void LCameraFollow::Start() {
  Application::SetTargetFrameRate(60);
  Yoffset = kHeight;
  Zoffset = kDistance;
  newxoffset = Xoffset;
  newyoffset = Yoffset;
  newzoffset = Zoffset;
}

void LCameraFollow::FixedUpdate() {
  if (FollowedObject) {
    const Vec3 at = FollowedObject->transform().position();
    const Vec3 desired{at.x + Xoffset, Yoffset, at.z + Zoffset};
    const Vec3 now = transform().position();
    // A gap of 20 shrinks to 19, then to 18.05, so the camera slows as it nears the point.
    transform().SetPosition(now + (desired - now) * kCatchUp);
  }
  // The height alone can stand for both offsets because growth scales both targets by the same
  // factor.
  if (Yoffset != newyoffset) {
    const float t = kOffsetEase * Time::deltaTime();
    Yoffset = Lerp(Yoffset, newyoffset, t);
    Zoffset = Lerp(Zoffset, newzoffset, t);
  }
}

void LCameraFollow::PlayerGrew() {
  // Growth compounds on the target, not on the eased value: 18 becomes 20.7, then 23.805.
  newyoffset *= kGrowthBackOff;
  newzoffset *= kGrowthBackOff;
  if (!SizeUp)
    return;
  // An earlier flash still waiting would otherwise fade the picture out in the middle of the new
  // one.
  if (flash_.running())
    StopCoroutine(flash_);
  flash_ = StartCoroutine(Flash());
}

Routine LCameraFollow::Flash() {
  GameObject& picture = *SizeUp;
  Tween::Kill(picture);
  picture.SetActive(true);
  Tween::ScaleTo(picture, Vec3::One() * 1.1f, 0.2f, true);
  Tween::FadeTo(picture, 1, 0.2f, true);
  co_await WaitForSecondsRealtime{2};
  // The picture may have been destroyed during the wait.
  if (!SizeUp)
    co_return;
  Tween::ScaleTo(*SizeUp, Vec3::One() * 0.9f, 0.2f, true);
  Tween::FadeTo(*SizeUp, 0, 0.5f, true);
}

}  // namespace sg
