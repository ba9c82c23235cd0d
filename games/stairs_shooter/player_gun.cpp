/*
 * Aims and fires the climber's gun. While the status is aiming, Update keeps the Sweep coroutine
 * running and turns a tap into Shot, which tells the game engine and then has the mounted
 * GunShooter fire. Update also compares the shop's gun in use with the mounted one and calls
 * ChangeGun when they differ. `tilting` links the parts: it marks a running sweep and decides
 * whether the aim line shows.
 */
#include "games/stairs_shooter/player_gun.h"

#include "games/stairs_shooter/character.h"
#include "games/stairs_shooter/game_engine.h"
#include "games/stairs_shooter/gun_shooter.h"
#include "games/stairs_shooter/player_status_handler.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/time/time.h"
#include "platform/ui/event_system.h"

namespace sg::stairs {

namespace {
// Linear interpolation of angles the shortest way round, in degrees.
float LerpAngle(float a, float b, float t) {
  // Halfway from 0 to -45 gives -22.5. The clamp keeps the last step of a sweep, where `lerper`
  // passes 1, from overshooting.
  return a + DeltaAngle(a, b) * Clamp01(t);
}
}  // namespace

Ref<PlayerGun> PlayerGun::instance;

void PlayerGun::Awake() {
  instance = this;
  if (!shooter)
    shooter = gameObject().GetComponentInChildren<GunShooter>();
  if (gunTip)
    gunTip->SetActive(false);
  if (gunLine)
    gunLine->SetActive(false);
}

bool PlayerGun::TapThisFrame() {
  if (Input::GetKeyDown("Space") || Input::PlayerActionDown(0))
    return true;
  const InputState& input = Input::state();
  // A press on a UI element that handles it is not a tap, so pressing a button fires nothing.
  return input.primaryDown() && EventSystem::HandlerAt(input.pointerPosition()) == nullptr;
}

bool PlayerGun::isAiming() const {
  return PlayerStatusHandler::Current() == Status::aiming;
}

void PlayerGun::Update() {
  if (isAiming()) {
    // Keeps a second sweep from starting while one is running.
    if (!tilting)
      sweep_ = StartCoroutine(Sweep());
    // Paused (the pause and tutorial screens stop time), a key press fires nothing.
    if (Time::timeScale() > 0 && TapThisFrame())
      Shot();
  }
  const Prefab inUse = LinkedGunInUse();
  // Guns are compared by prefab name, in any status, so a purchase shows without waiting for the
  // next aim.
  if (inUse && (!UsedGun || inUse.name() != UsedGun.name())) {
    UsedGun = inUse;
    ChangeGun(UsedGun);
  }
}

void PlayerGun::RequestShot() {
  if (isAiming())
    Shot();
}

Prefab PlayerGun::LinkedGunInUse() const {
  const std::string name = casual::ShopLedger::ItemInUse(shopItems);
  // The two lists are paired by index; an item beyond the shorter list mounts no gun.
  for (size_t i = 0; i < shopItems.size() && i < linkedGuns.size(); ++i) {
    if (shopItems[i].name == name)
      return linkedGuns[i];
  }
  return {};
}

void PlayerGun::Shot() {
  // Checked here as well, since Shot is public and can be called outside Update.
  if (!isAiming())
    return;
  if (GameEngine::instance)
    GameEngine::instance->OnCharacterShot();
  if (shooter)
    shooter->Shot();
}

Routine PlayerGun::Sweep() {
  SetTilting(true);
  while (true) {
    if (!isAiming()) {
      SetTilting(false);
      co_return;
    }
    // One leg goes from level to the extreme and the next comes back. LerpGun advances `lerper`,
    // so a leg lasts about `lerperTime` seconds.
    for (const bool goMax : {true, false}) {
      lerper = 0;
      while (lerper <= 1) {
        LerpGun(goMax);
        if (!isAiming())
          SetTilting(false);
        co_await NextFrame();
      }
    }
  }
}

void PlayerGun::ResetGun() {
  // Stopped first; a sweep left running would go on turning the gun after the reset.
  StopCoroutine(sweep_);
  lerper = 0;
  SetTilting(false);
  // LerpGun adds one frame's step before it sets the angle, so the gun ends near level rather than
  // exactly on it: a step of 0.01 gives 0.45 of 45 degrees.
  LerpGun(true);
}

void PlayerGun::SetTilting(bool val) {
  tilting = val;
  if (gunLine)
    gunLine->SetActive(val);
}

void PlayerGun::LerpGun(bool goMax) {
  lerper += Time::deltaTime() / lerperTime;
  // The sign follows the climber's side, so the muzzle rises on both.
  float extreme = maxGunAngle;
  if (Character::player && Character::player->isRightOriented())
    extreme = -extreme;
  const float angle = goMax ? LerpAngle(0, extreme, lerper) : LerpAngle(extreme, 0, lerper);
  if (gunTransform) {
    Vec3 euler = gunTransform->transform().localEulerAngles();
    euler.z = angle;
    gunTransform->transform().SetLocalEulerAngles(euler);
  }
}

Vec3 PlayerGun::AimDirection() const {
  Vec3 direction = gunLine ? gunLine->transform().right()
                           : (gunTransform ? gunTransform->transform().right() : Vec3::Right());
  if (Character::player && Character::player->isRightOriented())
    direction = direction * -1.0f;
  return direction;
}

void PlayerGun::ChangeGun(const Prefab& gun) {
  GameObject* current = shooter ? &shooter->gameObject() : nullptr;
  // The old gun's parent and placement are read before it is destroyed, so the new one takes the
  // same spot. With no old gun the new one goes under this object with neutral values.
  Transform* parent = current ? current->transform().parent() : &transform();
  const Vec3 localPosition = current ? current->transform().localPosition() : Vec3{};
  const Quat localRotation = current ? current->transform().localRotation() : Quat::Identity();
  const Vec3 localScale = current ? current->transform().localScale() : Vec3::One();
  if (current != nullptr) {
    current->SetActive(false);
    Destroy(current);
  }
  GameObject* clone = gun.Instantiate(parent ? &parent->gameObject() : nullptr);
  if (clone == nullptr)
    return;
  clone->transform().SetLocalPosition(localPosition);
  clone->transform().SetLocalRotation(localRotation);
  clone->transform().SetLocalScale(localScale);
  shooter = clone->GetComponent<GunShooter>();
  gunTransform = clone;
  gunTip = shooter ? shooter->tip : Ref<GameObject>();
  gunLine = shooter ? shooter->line : Ref<GameObject>();
  // A gun swapped in during a sweep shows its line at once.
  if (gunLine)
    gunLine->SetActive(tilting);
  if (gunTip)
    gunTip->SetActive(false);
  if (Character* player = Character::player) {
    player->GunGraphics = shooter ? shooter->graphics : Ref<GameObject>();
    player->gunMount = shooter ? shooter->mirror : Ref<GameObject>();
    // The facing is unchanged but applied again, because the new mount has not been turned yet.
    player->SetFacingRight(player->facingRight());
  }
}

int PlayerGun::bulletDamage() const {
  // The fallback equals GunShooter's own default damage.
  return shooter ? shooter->bulletDamage : 3;
}

}  // namespace sg::stairs
