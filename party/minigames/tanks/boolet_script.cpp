/*
 * One impulse in Start sends the projectile off, and the first foreign contact or the age limit
 * ends it, with `burst_` shutting out whatever comes after. A contact bearing PlayerTag goes to
 * HitTank, which branches on the game mode; scores and returned flags are passed to controllers
 * looked up on "Main Camera" at that moment. IsCaptureFlag and MyTag have to be set before Awake,
 * since PlayerTag is derived from them there and not refreshed.
 */
#include "party/minigames/tanks/boolet_script.h"

#include "party/minigames/tanks/flag_game_controller.h"
#include "party/minigames/tanks/tank_core.h"
#include "party/minigames/tanks/tank_deathmatch_controller.h"
#include "party/minigames/tanks/tank_tags.h"
#include "platform/core/game_object.h"
#include "platform/physics2d/collider2d.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/time/time.h"
#include "shell/settings/options_intro.h"

namespace sg {

namespace {
template <typename T>
T* OnMainCamera() {
  GameObject* camera = GameObject::Find("Main Camera");
  return camera != nullptr ? camera->GetComponent<T>() : nullptr;
}
}  // namespace

void BooletScript::Awake() {
  PlayerTag = IsCaptureFlag ? MyTag : std::string(tank_tags::kPlayer);
}

void BooletScript::Start() {
  if (auto* rb = gameObject().GetComponent<Rigidbody2D>())
    rb->AddForce(transform().right().xy() * ForcePower, ForceMode2D::kImpulse);
}

void BooletScript::Update() {
  age_ += Time::deltaTime();
  // Running out of time skips Burst, so no Scorch is left; setting `burst_` here keeps a late
  // contact from having any effect.
  if (age_ >= LifeTime && !burst_) {
    burst_ = true;
    Destroy(&gameObject());
  }
}

void BooletScript::OnTriggerEnter2D(Collider2D& other) {
  GameObject& object = other.gameObject();
  if (burst_ || object.name() == gameObject().name())
    return;
  const Vec3 here = transform().position();
  if (object.CompareTag(PlayerTag)) {
    if (Explosion)
      Explosion.Instantiate(here, Quat::Identity());
    HitTank(object);
  } else {
    if (object.CompareTag(tank_tags::kHazard))
      Destroy(&object);
    if (Explosion)
      Explosion.Instantiate(here, Quat::Identity());
  }
  Burst();
}

void BooletScript::HitTank(GameObject& tank) {
  // A tank already switched off by another projectile of this step is not hit twice.
  if (!tank.activeInHierarchy() || tank.isDestroyPending())
    return;
  const Vec3 here = transform().position();
  if (IsDeathMatch) {
    tank.SetActive(false);
    if (BigExplosion)
      BigExplosion.Instantiate(here, Quat::Identity());
    Credit();
    Haptics::Vibrate();
    return;
  }
  if (IsCaptureFlag) {
    auto* core = tank.GetComponent<TankCore>();
    auto* flags = OnMainCamera<FlagGameController>();
    // IsGetFlag is read before the tank is switched off. The victim's tag tells which flag it
    // held: a red tank carries the blue one, so ActiveBlueFlag brings it back.
    if (core != nullptr && core->IsGetFlag && flags != nullptr) {
      if (tank.CompareTag(tank_tags::kRedTeam))
        flags->ActiveBlueFlag();
      else if (tank.CompareTag(tank_tags::kBlueTeam))
        flags->ActiveRedFlag();
    }
    tank.SetActive(false);
    Haptics::Vibrate();
    if (BigExplosion)
      BigExplosion.Instantiate(here, Quat::Identity());
    return;
  }
  if (auto* core = tank.GetComponent<TankCore>())
    core->DestroyTank();
  Haptics::Vibrate();
}

void BooletScript::Credit() {
  auto* deathmatch = OnMainCamera<TankDeathmatchController>();
  // Without the controller, or with a name outside the four below, the tank is still switched off
  // but nobody scores.
  if (deathmatch == nullptr)
    return;
  const std::string& shooter = gameObject().name();
  if (shooter == "PlayerRed")
    deathmatch->AddRed();
  else if (shooter == "PlayerBlue")
    deathmatch->AddBlue();
  else if (shooter == "PlayerGreen")
    deathmatch->AddGreen();
  else if (shooter == "PlayerYellow")
    deathmatch->AddYellow();
}

void BooletScript::Burst() {
  burst_ = true;
  if (Scorch)
    Scorch.Instantiate(transform().position(), transform().rotation());
  Destroy(&gameObject());
}

}  // namespace sg
