/*
 * Handles what the player's runner touches. OnTriggerEnter looks up whether the runner holds the
 * ball and from that picks a try, a pickup, a lost ball or a red bot knocked away. The last two
 * are coroutines that change physics and animation at once and put their flags back after a wait.
 * The movement code reads playerMovingBack to suspend steering, while the game manager takes over
 * tries and replacements.
 */
#include "games/rugby/glq_player_controller.h"

#include "games/rugby/ai_collision_controller.h"
#include "games/rugby/ball_holding.h"
#include "games/rugby/character_animations.h"
#include "games/rugby/data.h"
#include "games/rugby/glq_game_manager.h"
#include "games/rugby/rugby_keys.h"
#include "platform/core/game_object.h"
#include "platform/physics3d/capsule_collider.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/physics3d/sphere_collider.h"
#include "platform/time/time.h"

namespace sg {

void GLQPlayerController::Start() {
  gamemanager = GLQGameManager::instance;
  if (!rigidBody)
    rigidBody = gameObject().GetComponent<Rigidbody>();
  if (!sense)
    sense = ball_holding::SenseOf(gameObject());
  if (!characterAnimScript)
    characterAnimScript = gameObject().GetComponent<CharacterAnimations>();
}

void GLQPlayerController::Update() {
  isCarringBall = ball_holding::HeldBall(gameObject()) != nullptr;
}

void GLQPlayerController::OnTriggerEnter(Collider& other) {
  GameObject& go = ball_holding::ContactObject(other);
  // Looked up again because the value from the last Update may be out of date when a contact
  // arrives.
  isCarringBall = ball_holding::HeldBall(gameObject()) != nullptr;
  if (go.CompareTag(rugby_keys::kBlueEnd) && isCarringBall && !touchDown) {
    touchDown = true;
    if (gamemanager)
      gamemanager->PlayerTry(gameObject());
  } else if (go.CompareTag(rugby_keys::kBallTag) && !isCarringBall) {
    PickUp(go);
  } else if (go.CompareTag(rugby_keys::kRedTag) && isCarringBall) {
    StartCoroutine(LoseBall());
  } else if (go.CompareTag(rugby_keys::kRedTag)) {
    // A bot already knocked away has lost its colliders; a second touch finds nothing to do.
    if (go.GetComponent<AICollisionController>() != nullptr)
      StartCoroutine(KnockAway(&go));
  }
}

void GLQPlayerController::PickUp(GameObject& ball) {
  // A ball with a parent counts as held and is not taken from its carrier; one due for destruction
  // belongs to a field being cleared.
  if (ball.transform().parent() != nullptr || ball.isDestroyPending())
    return;
  ball_holding::Attach(ball, gameObject(), ballPos);
  isCarringBall = true;
  if (characterAnimScript)
    characterAnimScript->currentState = CharacterAnimations::WithBallRunning;
  tempBall = &ball;
}

Routine GLQPlayerController::LoseBall() {
  // Off for the whole knock-back, so this collider reports no new contacts, such as the ball just
  // dropped, until the wait is over.
  if (sense)
    sense->SetEnabled(false);
  isCarringBall = false;
  collidingWithBall = true;
  playerMovingBack = true;
  if (GameObject* ball = ball_holding::HeldBall(gameObject()))
    ball_holding::Drop(*ball);
  if (rigidBody) {
    // A kinematic body ignores forces, so it turns dynamic before the impulse and kinematic again
    // after the wait; frozen rotation keeps the runner from tipping over.
    rigidBody->SetIsKinematic(false);
    rigidBody->SetConstraints(RigidbodyConstraints::kFreezeRotation);
    rigidBody->AddForce(-transform().forward() * kKnockBackImpulse, ForceMode::kImpulse);
  }
  if (characterAnimScript)
    characterAnimScript->knocked = true;
  co_await WaitForSeconds{kKnockBackSeconds};
  if (rigidBody) {
    rigidBody->SetIsKinematic(true);
    rigidBody->SetConstraints(RigidbodyConstraints::kNone);
  }
  if (sense)
    sense->SetEnabled(true);
  if (characterAnimScript)
    characterAnimScript->knocked = false;
  collidingWithBall = false;
  playerMovingBack = false;
}

Routine GLQPlayerController::KnockAway(Ref<GameObject> bot) {
  auto* body = bot->GetComponent<Rigidbody>();
  if (body != nullptr)
    body->SetIsKinematic(false);
  collidingWithoutBall = true;
  if (Data* data = bot->GetComponent<Data>())
    aiData = data;
  // Found and dropped before the bot itself is destroyed, because a ball still attached would be
  // destroyed along with its carrier.
  GameObject* ball = ball_holding::HeldBall(*bot);
  // The absence of this component is what tells OnTriggerEnter that the bot has already been
  // knocked away.
  Destroy(bot->GetComponent<AICollisionController>());
  if (auto* capsule = bot->GetComponent<CapsuleCollider>())
    Destroy(capsule);
  if (auto* sphere = ball_holding::SenseOf(*bot))
    Destroy(sphere);
  if (ball != nullptr)
    ball_holding::Drop(*ball);
  if (body != nullptr)
    body->AddForce(Vec3{1, 1, 0} * (kKnockAwayImpulse * Time::deltaTime()), ForceMode::kImpulse);
  if (auto* anims = bot->GetComponent<CharacterAnimations>())
    anims->knocked = true;
  Destroy(bot.get(), kKnockAwayLifetime);
  if (gamemanager)
    gamemanager->ScheduleReinforcement();
  co_await WaitForSeconds{kKnockAwayFlag};
  collidingWithoutBall = false;
}

}  // namespace sg
