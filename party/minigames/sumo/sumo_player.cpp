/*
 * A fixed step either charges, adding force along local up, or turns the body. IsRotation picks
 * between them: PressButton and ButtonUp set it for a human, BotLogic for a bot. Charging also
 * needs IsSMove, so until that is set a wrestler can only turn. Collisions compare the magnitude
 * kept by Update, and leaving a Ground area starts the fall that ends in Splash.
 */
#include "party/minigames/sumo/sumo_player.h"

#include "party/minigames/sumo/sumo_game_controller.h"
#include "party/minigames/sumo/sumo_tags.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/graphics/animator.h"
#include "platform/physics2d/collider2d.h"
#include "platform/physics2d/collision2d.h"
#include "platform/physics2d/physics2d.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/random/random.h"
#include "platform/time/time.h"
#include "shell/settings/options_intro.h"

namespace sg {

namespace {
constexpr float kStepInterval = 0.25f;
constexpr float kFallDelay = 0.15f;
}  // namespace

SumoPlayer::SumoPlayer() {
  Expose("PressButton", [this] { PressButton(); });
  Expose("ButtonUp", [this] { ButtonUp(); });
  // Invoke starts Wait and Splash by these names, so a renamed string must change in both places.
  Expose("Wait", [this] { Wait(); });
  Expose("Splash", [this] { Splash(); });
}

void SumoPlayer::Awake() {
  if (!body)
    body = gameObject().GetComponent<Rigidbody2D>();
  if (!Anim)
    Anim = gameObject().GetComponent<Animator>();
}

void SumoPlayer::OnEnable() {
  transform().SetLocalScale(MyScale);
}

void SumoPlayer::Start() {
  if (Anim)
    Anim->Play(sumo_tags::kStopAnimation);
  curSpeed = Speed;
  RandomTimer = Random::Range(0.4f, 1.3f);
  InvokeRandomWait = Random::Range(0.5f, 1.2f);
}

void SumoPlayer::FixedUpdate() {
  const float dt = Time::deltaTime();
  bool moving = false;
  if (!IsRotation && IsSMove) {
    StepTimer += dt;
    if (StepTimer >= kStepInterval) {
      const ClipPtr& step = Random::Range(0, 2) == 0 ? Step1 : Step2;
      if (Source && step)
        Source->PlayOneShot(step);
      StepTimer = 0;
    }
    if (body)
      body->AddForce(transform().up().xy() * Movespeed);
    moving = true;
  } else {
    // Each charge counts from zero, so its first step sound comes 0.25 s in and a shorter charge
    // has none.
    StepTimer = 0;
    if (body)
      body->SetRotation(body->rotation() + curSpeed * dt);
  }
  // A bot decides after it has moved, so its choice takes effect in the next step.
  if (!IsAIPlayer)
    PlayAnimation(moving);
  else if (IsSMove)
    BotLogic();
}

void SumoPlayer::Update() {
  // Kept for OnCollisionEnter2D, where the body's own velocity may already be changed by the
  // contact.
  magnitude = body ? body->velocity().Length() : 0;
}

void SumoPlayer::PlayAnimation(bool moving) {
  if (Anim)
    Anim->Play(moving ? sumo_tags::kMoveAnimation : sumo_tags::kStopAnimation);
}

void SumoPlayer::PressButton() {
  // A press that comes too early is dropped, and SumoButton sends only changes, so the player must
  // let go and press again.
  if (!IsSMove || IsAIPlayer)
    return;
  IsRotation = false;
  if (body) {
    // Every charge starts from standstill.
    body->SetAngularVelocity(0);
    body->SetVelocity({0, 0});
  }
}

void SumoPlayer::ButtonUp() {
  IsRotation = true;
}

void SumoPlayer::Wait() {
  RandomWait = 0;
}

void SumoPlayer::BotLogic() {
  RandomWait += Time::deltaTime();
  // The ray starts inside this wrestler and the platform, so neither is reported.
  const RaycastHit2D hit = Physics2D::Raycast(transform().position().xy(), transform().up().xy());
  // Seeing nothing keeps the current state: a charging bot charges on.
  if (!hit)
    return;
  // With RandomTimer 0.8 and InvokeRandomWait 0.5, a bot that keeps seeing its target charges at
  // 0.8 s and turns again at about 1.3 s, when the first Wait clears RandomWait. The Waits still
  // queued keep clearing it until about 1.8 s.
  if (hit.collider->CompareTag("Player") && RandomWait >= RandomTimer) {
    IsRotation = false;
    if (body)
      body->SetAngularVelocity(0);
    PlayAnimation(true);
    // One Wait per step while it sees its target: the first one due ends the charge's wait.
    Invoke("Wait", InvokeRandomWait);
  } else {
    IsRotation = true;
    PlayAnimation(false);
  }
}

bool SumoPlayer::Shoves(float mine, float theirs) {
  // At 3 against 2.5 the faster one shoves; at 3 against 3, or 2 against 1, neither does.
  return mine > kShoveSpeed && mine > theirs;
}

void SumoPlayer::PlayBump(AudioSource* source) {
  const ClipPtr& clip = Random::Range(0, 2) == 0 ? Ball1 : Ball2;
  if (source && clip)
    source->PlayOneShot(clip);
}

void SumoPlayer::OnCollisionEnter2D(const Collision2D& collision) {
  GameObject* other = collision.gameObject;
  if (other == nullptr)
    return;
  const Vec2 here = transform().position().xy();
  const Vec2 contact = collision.contactCount() > 0 ? collision.GetContact(0).point : here;
  if (other->CompareTag("Player")) {
    PlayBump(Source.get());
    auto* rival = other->GetComponent<SumoPlayer>();
    if (rival == nullptr || !Shoves(magnitude, rival->magnitude))
      return;
    if (Rigidbody2D* theirs = collision.rigidbody)
      theirs->AddForce((contact - here).Normalized() * force, ForceMode2D::kImpulse);
  } else if (other->CompareTag(sumo_tags::kHazard)) {
    // A block two wrestlers touch in the same step throws back only the first: it is gone.
    if (other->isDestroyPending())
      return;
    PlayBump(IceSource.get());
    if (body) {
      body->AddForce((here - contact).Normalized() * IceForce, ForceMode2D::kImpulse);
      body->SetAngularVelocity(0);
    }
    Destroy(other);
  }
}

void SumoPlayer::OnTriggerStay2D(Collider2D& other) {
  // This tag is what lets OnTriggerExit2D take the area for ground, whatever its tag was before.
  if (!other.CompareTag(sumo_tags::kGround))
    other.gameObject().SetTag(std::string(sumo_tags::kGround));
}

void SumoPlayer::OnTriggerExit2D(Collider2D& other) {
  // Leaving a second area, or the same one again in the same step, changes nothing: a wrestler
  // falls once.
  if (falling_ || !other.CompareTag(sumo_tags::kGround))
    return;
  falling_ = true;
  Haptics::Vibrate();
  transform().SetLocalScale(NewScale);
  if (controller && controller->inTournament())
    controller->AddName(name());
  Invoke("Splash", kFallDelay);
}

void SumoPlayer::Splash() {
  if (WaterSplash)
    WaterSplash.Instantiate(transform().position(), Quat::Identity());
  Destroy(&gameObject());
}

}  // namespace sg
