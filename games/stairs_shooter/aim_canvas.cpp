/*
 * Redraws the aim gauge from the gun's current tilt each LateUpdate and keeps it above the gun on
 * screen. Outside the aiming status, or without a gun, the fill is set to zero and the gauge is
 * left where it was.
 */
#include "games/stairs_shooter/aim_canvas.h"

#include "games/stairs_shooter/character.h"
#include "games/stairs_shooter/player_gun.h"
#include "games/stairs_shooter/player_status_handler.h"
#include "platform/core/game_object.h"
#include "platform/graphics/camera.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace sg::stairs {

Ref<AimCanvas> AimCanvas::instance;

void AimCanvas::LateUpdate() {
  if (!aimImage)
    return;
  aimImage->transform().SetLocalScale({aimCirlceScale, aimCirlceScale, 1});
  PlayerGun* gun = PlayerGun::instance;
  if (PlayerStatusHandler::Current() != Status::aiming || gun == nullptr || !gun->gunTransform) {
    aimImage->fillAmount = 0;
    return;
  }
  const float z = gun->gunTransform->transform().eulerAngles().z;
  const bool right = Character::player && Character::player->isRightOriented();
  float fraction = 0;
  aimImage->fillMethod = FillMethod::kRadial360;
  if (right) {
    aimImage->fillOrigin = 3;
    aimImage->fillClockwise = true;
    // The two sides mirror each other, with z taken as 0 to 360 degrees: a climber at x > 0 with z
    // = 330 gets 1 - 330/360, about 0.08, and one on the left with z = 30 gets the same.
    fraction = 1 - z / 360;
  } else {
    aimImage->fillOrigin = 1;
    aimImage->fillClockwise = false;
    fraction = z / 360;
  }
  // A fraction of 0, or of half a turn or more, keeps the previous fill; z = 0 on the right side
  // gives 1 and is skipped here.
  if (fraction > 0 && fraction < 0.5f)
    aimImage->fillAmount = fraction;
  const Camera* camera = Camera::main();
  auto* rect = aimImage->gameObject().GetComponent<RectTransform>();
  if (camera == nullptr || rect == nullptr || rect->scaleFactor() <= 0)
    return;
  const Vec3 at = gun->gunTransform->transform().position() + Vec3{0, yOffset, 0};
  const Vec3 screen = camera->WorldToScreenPoint(at);
  rect->anchoredPosition = Vec2{screen.x, screen.y} * (1.0f / rect->scaleFactor());
}

}  // namespace sg::stairs
