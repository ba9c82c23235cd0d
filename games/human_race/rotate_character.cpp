/*
 * Remembers where the first touch began and, while it moves, sets the yaw from the direction of
 * the drag, leaving pitch and roll alone.
 */
#include "games/human_race/rotate_character.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/input/input.h"

namespace sg {

float RotateCharacter::YawForDrag(Vec2 delta) {
  const float degrees = std::atan2(delta.y, delta.x) * kRad2Deg;
  // Adding 360 keeps the value positive for fmod: a drag right gives 0 - 90 + 360 = 270, a drag up
  // gives 360, which wraps to 0.
  return std::fmod(degrees - 90 + 360, 360.0f);
}

void RotateCharacter::Update() {
  if (Input::touchCount() == 0)
    return;
  const Touch touch = Input::GetTouch(0);
  if (touch.phase == TouchPhase::kBegan) {
    startPosition = touch.position;
  } else if (touch.phase == TouchPhase::kMoved) {
    const Vec3 e = transform().eulerAngles();
    transform().SetEulerAngles({e.x, YawForDrag(touch.position - startPosition), e.z});
  }
}

}  // namespace sg
