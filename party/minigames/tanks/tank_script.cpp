#include "party/minigames/tanks/tank_script.h"

#include "platform/input/input.h"
#include "platform/time/time.h"
#include "platform/ui/button.h"

namespace sg {

TankScript::TankScript() {
  Expose("PlayerButton", [this] { PlayerButton(); });
  Expose("PressButton", [this] { PressButton(); });
  Expose("ButtonUp", [this] { ButtonUp(); });
  Expose("Go", [this] { Go(); });
  Expose("DestroyTank", [this] { DestroyTank(); });
}

void TankScript::ReadControl() {
  const bool pressedNow = CornerButton && CornerButton->wasPressedThisFrame();
  const bool held = Input::PlayerAction(player) || (CornerButton && CornerButton->isHeld());
  if ((held || pressedNow) && !held_) {
    PlayerButton();
    PressButton();
  }
  if (!held && (held_ || pressedNow))
    ButtonUp();
  held_ = held;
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
