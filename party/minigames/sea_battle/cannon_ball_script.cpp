#include "party/minigames/sea_battle/cannon_ball_script.h"

#include "party/minigames/common/world_anchor.h"
#include "party/minigames/sea_battle/sea_battle_controller.h"
#include "party/minigames/sea_battle/sea_tags.h"
#include "party/minigames/sea_battle/shark_script.h"
#include "platform/core/game_object.h"
#include "platform/physics2d/collision2d.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/time/time.h"
#include "platform/ui/text.h"
#include "shell/settings/options_intro.h"

namespace sg {

void CannonBallScript::Start() {
  if (!rb)
    rb = gameObject().GetComponent<Rigidbody2D>();
  if (!Controller) {
    if (GameObject* camera = GameObject::Find("Main Camera"))
      Controller = camera->GetComponent<SeaBattleController>();
  }
  Destroy(&gameObject(), LifeTime);
  // Along the ball's local x as placed (its body takes the pose only at the next step).
  if (rb)
    rb->AddForce(transform().right().xy() * ForcePower, ForceMode2D::kImpulse);
}

void CannonBallScript::FixedUpdate() {
  if (!rb || spent_)
    return;
  MoveSpeed = rb->velocity().Length();
  // The launch takes effect in the first step; only a ball that has flown can have slowed down.
  if (!moved_) {
    moved_ = true;
    return;
  }
  if (MoveSpeed <= kSinkSpeed) {
    spent_ = true;
    Splash.Instantiate(transform().position(), transform().rotation());
    Destroy(&gameObject());
  }
}

void CannonBallScript::OnCollisionEnter2D(const Collision2D& collision) {
  GameObject* target = collision.gameObject;
  if (spent_ || target == nullptr)
    return;
  auto* ship = target->GetComponent<SharkScript>();
  if (ship == nullptr || !ship->IsShip)
    return;
  // A ship sinks once. Balls that reach it in the same step all sink it: each shooter earns
  // (or loses) its point, whichever ball the physics reports first.
  const uint64_t frame = Time::frameCount();
  if (target->isDestroyPending() && ship->sunkInFrame != frame)
    return;
  ship->sunkInFrame = frame;
  spent_ = true;
  const int shooter = sea_tags::SlotOfShipName(gameObject().name());
  const Vec3 at = target->transform().position();
  const bool ownColour = target->name() == gameObject().name();
  PopUp(at, ownColour ? "-1" : "+1");
  if (Controller && shooter >= 0)
    Controller->AddPoint(shooter, ownColour ? -1 : 1);
  Haptics::Vibrate();
  BigExplosion.Instantiate(transform().position(), Quat::Identity());
  if (!target->isDestroyPending()) {
    ShipRuin.Instantiate(at, target->transform().rotation());
    Destroy(target);
  }
  Destroy(&gameObject());
}

void CannonBallScript::PopUp(Vec3 at, const char* text) {
  GameObject* parent = Controller ? Controller->PopUpParent.get() : nullptr;
  GameObject* popUp = ScoreText.Instantiate(parent);
  if (popUp == nullptr)
    return;
  if (auto* anchor = popUp->GetComponent<WorldAnchor>())
    anchor->point = at;
  if (Transform* label = popUp->transform().Find("Text")) {
    if (auto* t = label->gameObject().GetComponent<Text>())
      t->text = text;
  }
}

}  // namespace sg
