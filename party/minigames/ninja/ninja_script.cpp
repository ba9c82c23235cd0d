/*
 * Takes a ninja from limp and weightless through awake to out. Start prepares the bodies, Update
 * decides when gravity comes on and when health has run out, and FixedUpdate pushes the head.
 * TakeHit lowers the health without ending the ninja, so Die waits for the next Update, while
 * KnockOut calls it directly. Once out_ is set, later updates, hits and knock-outs return early.
 */
#include "party/minigames/ninja/ninja_script.h"

#include <algorithm>

#include "common/figure/ragdoll.h"
#include "party/minigames/common/target_finder_3d.h"
#include "party/minigames/ninja/ninja_game_controller.h"
#include "party/minigames/ninja/ninja_tags.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/random/random.h"
#include "platform/time/time.h"
#include "platform/ui/joystick.h"

namespace sg {

void NinjaScript::Start() {
  for (const Ref<GameObject>& weapon : WeaponObject) {
    if (weapon)
      weapon->SetTag(ninja_tags::WeaponTag(MyTag));
  }
  if (ragdoll) {
    ragdoll->lockToPlane = true;
    // The bodies are gathered after this call, and so is rb, which is meant to be the head's body
    // once limp.
    ragdoll->GoLimp();
    rbArray.clear();
    for (int j = 0; j < figure::kJointCount; ++j) {
      Rigidbody* body = ragdoll->BodyOf(figure::Joint(j));
      if (body == nullptr)
        continue;
      body->SetDrag(bodyDrag);
      rbArray.emplace_back(body);
    }
  }
  for (const Ref<Rigidbody>& body : rbArray) {
    if (body)
      body->SetUseGravity(false);
  }
  if (Head)
    rb = Head->GetComponent<Rigidbody>();
  NeedTime = Random::Range(0.5f, 1.5f);
  // Gives a bot a push to use from its first step, before NeedTime has run out for the first time.
  DrawRandomPush();
  ShowHealth();
}

void NinjaScript::DrawRandomPush() {
  RandomVector = {Random::Range(min, max), Random::Range(min, max), 0};
}

void NinjaScript::WakeUp() {
  for (const Ref<Rigidbody>& body : rbArray) {
    if (body)
      body->SetUseGravity(true);
  }
}

void NinjaScript::Update() {
  if (out_)
    return;
  if (Health <= 0) {
    Die();
    return;
  }
  if (!IsSMove)
    return;
  if (isBot()) {
    if (!UseGravity) {
      UseGravity = true;
      WakeUp();
    }
    return;
  }
  if (!isReady && stick) {
    const Vec2 axes = stick->Direction();
    if (axes.x != 0 && axes.y != 0) {
      isReady = true;
      WakeUp();
    }
  }
}

void NinjaScript::FixedUpdate() {
  if (out_ || !rb || !IsSMove)
    return;
  if (isBot()) {
    BotStep(Time::fixedDeltaTime());
    return;
  }
  if (!isReady || !stick)
    return;
  const Vec2 axes = stick->Direction();
  // The stick is not normalised, so the force follows how far it is pushed: 0.5 along x at a
  // MoveSpeed of 400 gives 200 newtons.
  rb->AddForce(Vec3{axes.x, axes.y, 0} * MoveSpeed);
}

void NinjaScript::BotStep(float dt) {
  Puck = CheckTarget ? CheckTarget->Puck : Ref<GameObject>();
  if (!Puck || Puck->isDestroyPending()) {
    // The random vector is not normalised either: (3, -4, 0) has length 5 and pushes with 2000
    // newtons at a MoveSpeed of 400, against 400 when chasing a target.
    rb->AddForce(RandomVector * MoveSpeed);
    ChangeDirection += dt;
    if (ChangeDirection >= NeedTime) {
      NeedTime = Random::Range(1.0f, 2.0f);
      DrawRandomPush();
      ChangeDirection = 0;
    }
    return;
  }
  targetPosition = Puck->transform().position();
  const Vec3 head = Head->transform().position();
  const Vec3 towards = Vec3{targetPosition.x - head.x, targetPosition.y - head.y, 0};
  // Towards the target from the head, whatever the head's distance from the world's origin.
  if (towards.SqrLength() > 1e-8f)
    rb->AddForce(towards.Normalized() * MoveSpeed);
}

void NinjaScript::TakeHit(float damage) {
  if (out_)
    return;
  Health -= damage;
  if (Source) {
    const ClipPtr& punch = Random::Range(0, 2) == 0 ? Punch1 : Punch2;
    if (punch)
      Source->PlayOneShot(punch);
  }
  ShowHealth();
}

void NinjaScript::ShowHealth() {
  if (!HealthBar)
    return;
  Vec3 scale = HealthBar->transform().localScale();
  // Health can be below 0 between a hit and the Update that ends the ninja. The clamp shows -20 as
  // an empty bar, and 45 as 0.45 of the full width.
  scale.x = std::clamp(Health / 100.0f, 0.0f, 1.0f);
  HealthBar->transform().SetLocalScale(scale);
}

void NinjaScript::KnockOut() {
  if (out_)
    return;
  Health = 0;
  ShowHealth();
  Die();
}

void NinjaScript::Die() {
  if (out_)
    return;
  // Set before anything else happens, so code called from here on already sees this ninja as out
  // and a second Die does nothing.
  out_ = true;
  IsSMove = false;
  if (TorsoObject)
    burst.Instantiate(TorsoObject->transform().position(), Quat::Identity());
  if (controller)
    controller->AddName(gameObject().name());
  // While limp the parts hang under a scene-level object of their own: it goes too.
  if (ragdoll) {
    if (GameObject* hips = ragdoll->JointObject(figure::kHips)) {
      if (Transform* holder = hips->transform().parent();
          holder != nullptr && &holder->gameObject() != &ragdoll->gameObject())
        Destroy(&holder->gameObject());
    }
  }
  Destroy(&gameObject());
}

}  // namespace sg
