/*
 * Each frame `Update` derives the bot's state from the scene: it carries if the ball is its child,
 * and it is knocked over if its body is not kinematic. From that it sets the animation, the
 * recovery timer and the steering target. Trigger contacts do the rest: they pick up the ball,
 * score, or start a coroutine that knocks a runner over, waits, and then restores or hides it.
 */
#include "games/rugby/ai_collision_controller.h"

#include <string>

#include "games/rugby/ai_controller.h"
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

namespace {

// A substring test: a tag that merely contains `part` matches as well.
bool TagHas(const GameObject& go, std::string_view part) {
  return go.tag().find(part) != std::string::npos;
}

// Knocked off its feet: physics moves it until it recovers.
void KnockOver(GameObject& bot, bool senseOff) {
  // With the sense sphere off, a fallen bot cannot pick up the ball or start a tackle through it.
  if (senseOff) {
    if (auto* sense = ball_holding::SenseOf(bot))
      sense->SetEnabled(false);
  }
  // Physics moves the body only once it is no longer kinematic, so this has to come before `Push`.
  // `Update` also reads this flag as "knocked".
  if (auto* body = bot.GetComponent<Rigidbody>())
    body->SetIsKinematic(false);
  if (auto* steering = bot.GetComponent<AIController>())
    steering->SetEnabled(false);
}

void Push(GameObject& bot, Vec3 impulse) {
  if (auto* body = bot.GetComponent<Rigidbody>())
    body->AddForce(impulse, ForceMode::kImpulse);
}

}  // namespace

void AICollisionController::Start() {
  Ref_();
}

// A lookup can come back null, so later uses test the handle first. A bot without a `Data` record
// counts as not team A and gets the red end as its goal.
void AICollisionController::Ref_() {
  gmScript = GLQGameManager::instance;
  thisData = gameObject().GetComponent<Data>();
  thisRB = gameObject().GetComponent<Rigidbody>();
  thisSC = ball_holding::SenseOf(gameObject());
  thisCC = gameObject().GetComponent<CapsuleCollider>();
  aiController = gameObject().GetComponent<AIController>();
  characterAnimScript = gameObject().GetComponent<CharacterAnimations>();
  if (characterAnimScript)
    characterAnimScript->currentState = CharacterAnimations::Idle1;
  ballTrns = GameObject::FindWithTag(rugby_keys::kBallTag);
  const bool teamA = thisData && thisData->isTeamA;
  endPointTrns = GameObject::FindWithTag(teamA ? rugby_keys::kBlueEnd : rugby_keys::kRedEnd);
  destination = ballTrns;
  if (aiController)
    aiController->Target = destination;
}

// Asks the hierarchy, not `isCarringBall`, which is only a copy refreshed from here.
bool AICollisionController::isCarrying() const {
  return ball_holding::HeldBall(gameObject()) != nullptr;
}

// Static, so that a tackler can restore its victim as well as itself. It undoes each switch that
// `KnockOver` makes.
void AICollisionController::Recover(GameObject& bot) {
  if (auto* steering = bot.GetComponent<AIController>())
    steering->SetEnabled(true);
  if (auto* sense = ball_holding::SenseOf(bot))
    sense->SetEnabled(true);
  if (auto* body = bot.GetComponent<Rigidbody>())
    body->SetIsKinematic(true);
  // Every knock-over gets the whole limit, not only the first one of the match.
  if (auto* self = bot.GetComponent<AICollisionController>())
    self->numTime = 0;
}

void AICollisionController::Update() {
  const bool carrying = isCarrying();
  if (thisData)
    thisData->isCarringBall = carrying;
  const bool knocked = thisRB && !thisRB->isKinematic();
  if (characterAnimScript) {
    characterAnimScript->currentState =
        carrying ? CharacterAnimations::WithBallRunning : CharacterAnimations::WithoutBallRunning;
    characterAnimScript->knocked = knocked;
  }
  // The timer runs only while the body is non-kinematic; `Recover` makes it kinematic again and
  // clears the timer, which ends the count.
  if (knocked) {
    numTime += Time::deltaTime();
    if (numTime > kKnockLimit)
      Recover(gameObject());
  }
  // The ball may be a new one after a reset.
  ball_holding::FindBall(ballTrns);
  // Chosen anew each frame, so a pick-up or a drop redirects the bot without further calls.
  destination = carrying ? endPointTrns : ballTrns;
  if (aiController)
    aiController->Target = destination;
}

// The tests run in order and the first match wins: a loose ball for empty hands, the end zone for
// a carrier, then an opponent. The last applies only to bots outside team A that touch something
// with the blue tag.
void AICollisionController::OnTriggerEnter(Collider& other) {
  GameObject& go = ball_holding::ContactObject(other);
  const bool carrying = isCarrying();
  if (TagHas(go, rugby_keys::kBallTag) && !carrying) {
    CollidingTheBall(go);
    return;
  }
  if (endPointTrns && TagHas(go, endPointTrns->tag()) && carrying) {
    TouchDown();
    return;
  }
  if (!thisData || thisData->isTeamA || !TagHas(go, rugby_keys::kBlueTag))
    return;
  if (carrying)
    StartCoroutine(CollidingToOpponentWithBall());
  else
    StartCoroutine(CollidingToOpponentWithOutBall(&go));
}

void AICollisionController::CollidingTheBall(GameObject& ball) {
  // A ball in someone's hands has its collider off; one still pending removal is not there.
  if (ball.transform().parent() != nullptr || ball.isDestroyPending())
    return;
  // The flag is set at once, so other code need not wait for the next `Update` to see the new
  // carrier.
  ball_holding::Attach(ball, gameObject(), ballPos);
  if (thisData)
    thisData->isCarringBall = true;
}

void AICollisionController::TouchDown() {
  if (gmScript)
    gmScript->BotTry(thisData && thisData->isTeamA, gameObject());
}

// The ball is let go before the bot is pushed backwards, so it stays behind. The sense sphere is
// off for the 0.3 s, which keeps the bot from grabbing the ball again straight away.
Routine AICollisionController::CollidingToOpponentWithBall() {
  if (GameObject* ball = ball_holding::HeldBall(gameObject()))
    ball_holding::Drop(*ball);
  KnockOver(gameObject(), true);
  Push(gameObject(), -transform().forward() * kFumbleImpulse);
  co_await WaitForSeconds{kFumbleSeconds};
  Recover(gameObject());
}

// Two outcomes: a ball carrier drops the ball, is pushed and recovers after a second; anyone else
// is thrown up and hidden after two. The victim is held by a `Ref` and tested after each wait, as
// it may be destroyed meanwhile.
Routine AICollisionController::CollidingToOpponentWithOutBall(Ref<GameObject> victim) {
  if (characterAnimScript)
    characterAnimScript->PlayTackle();
  if (ball_holding::HeldBall(*victim) != nullptr) {
    ball_holding::Drop(*ball_holding::HeldBall(*victim));
    KnockOver(*victim, true);
    Push(*victim, -transform().forward() * kTackleImpulse);
    co_await WaitForSeconds{kTackleSeconds};
    if (!victim)
      co_return;
    Recover(*victim);
  } else {
    if (auto* body = victim->GetComponent<Rigidbody>())
      body->SetIsKinematic(false);
    const Vec3 facing = victim->transform().forward();
    // Only the x part of the facing counts: a victim facing +x gets (-8, 8, 0), one facing along z
    // goes straight up with (0, 8, 0).
    Push(*victim, Vec3{-facing.x, 1, 0} * kThrowImpulse);
    co_await WaitForSeconds{kHideSeconds};
    if (!victim)
      co_return;
    HideObject(*victim);
  }
  if (auto* anims = victim->GetComponent<CharacterAnimations>())
    anims->currentState = CharacterAnimations::Idle1;
}

void AICollisionController::HideObject(GameObject& victim) {
  // The victim's sense sphere stayed on during the throw, so it may have gained the ball by now.
  // As its child, the ball would be deactivated with it.
  if (GameObject* ball = ball_holding::HeldBall(victim))
    ball_holding::Drop(*ball);
  victim.SetActive(false);
}

}  // namespace sg
