#include "party/minigames/tanks/tank_script.h"

#include "platform/input/input.h"
#include "platform/time/time.h"
#include "platform/ui/button.h"

namespace sg {

TankScript::TankScript() {
  Expose("PlayerButton", [this] { PlayerButton(); });
  Expose("PressButton", [this] { PressButton(); });
  Expose("ButtonUp", [this] { ButtonUp(); });
  Expose("Tap", [this] { Tap(); });
  Expose("Go", [this] { Go(); });
  Expose("DestroyTank", [this] { DestroyTank(); });
}

void TankScript::ReadControl() {
  const bool held = Input::PlayerAction(player) || (CornerButton && CornerButton->isHeld());
  if (held && !held_) {
    PlayerButton();
    PressButton();
  }
  if (!held && (held_ || tapped_))
    ButtonUp();
  held_ = held;
  tapped_ = false;
}

void TankScript::Tap() {
  // A click the button did not see held (a touch shorter than a frame, the driver's click): a
  // press now and the release at the next frame. The end of a held touch also clicks; that
  // press is already under way.
  if (held_)
    return;
  PlayerButton();
  PressButton();
  tapped_ = true;
}

void TankScript::Update() {
  const float dt = Time::deltaTime();
  ReadControl();
  UpdateShellStore(dt);
  if (IsSMove)
    MoveTimer += dt;
  SpinOrDrive(dt, true);
  if (IsShoot)
    Fire(dt, true);
  UpdateBonus(dt);
}

void TankScript::PlayerButton() {
  if (!IsSMove)
    return;
  if ((IsBonus && RandomBonus == kLaser) || BulletCount >= 1)
    IsShoot = true;
  ReverseSpin();
}

void TankScript::PressButton() {
  if (!IsSMove)
    return;
  IsRotation = false;
}

void TankScript::ButtonUp() {
  IsRotation = true;
  MoveTimer = 0;
}

}  // namespace sg
