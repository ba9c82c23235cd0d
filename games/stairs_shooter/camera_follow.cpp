/*
 * Eases the camera toward the climber's height in LateUpdate, once the Follow coroutine has seen a
 * climber and measured the offset. The follow and the shake both write the camera's position, and
 * `vibrate` decides between them: while it is set, LateUpdate does nothing.
 */
#include "games/stairs_shooter/camera_follow.h"

#include <cmath>

#include "games/stairs_shooter/character.h"
#include "platform/core/game_object.h"
#include "platform/time/time.h"

namespace sg::stairs {

Ref<CameraFollow> CameraFollow::instance;

void CameraFollow::Start() {
  StartCoroutine(Follow());
}

Routine CameraFollow::Follow() {
  while (!Character::player)
    co_await NextFrame();
  const Vec3 camera = transform().position();
  const Vec3 player = Character::player->transform().position();
  // The camera's own x is used on both sides, so the x offset is 0: a camera at height 3 over a
  // climber at height 1 gives a y offset of 2.
  distanceOffset = camera - Vec3{camera.x, player.y, player.z};
  following_ = true;
}

void CameraFollow::LateUpdate() {
  if (!following_ || vibrate || !Character::player)
    return;
  const Vec3 camera = transform().position();
  const Vec3 player = Character::player->transform().position();
  // The distance from the plane is the camera manager's to keep; the follow is vertical only.
  Vec3 target = Vec3{camera.x, player.y, player.z} + distanceOffset;
  target.z = camera.z;
  // Covers a fraction of the remaining gap each frame, about 1/60 at speed 1 and 60 frames per
  // second, so the camera slows as it closes in.
  transform().SetPosition(Vec3::Lerp(camera, target, followSpeed * Time::deltaTime()));
}

void CameraFollow::VibrateCamera() {
  // A second shake during the first would take a displaced position as its rest.
  if (vibrate)
    return;
  StartCoroutine(Vibrate());
}

Routine CameraFollow::Vibrate() {
  vibrate = true;
  const Vec3 rest = transform().position();
  float t = 0;
  while (t < vibrationLength) {
    const float fade = 1 - t / vibrationLength;
    const float phase = t * 70.0f;
    transform().SetPosition(rest + Vec3{std::sin(phase), std::cos(phase * 1.3f), 0} *
                                       (vibrationAmplitude * fade));
    t += Time::deltaTime();
    co_await NextFrame();
  }
  // The swing is added to `rest`, not accumulated, and the exact rest is restored before the
  // follow resumes.
  transform().SetPosition(rest);
  vibrate = false;
}

}  // namespace sg::stairs
