/*
 * Moves a walker and handles what it touches. FixedUpdate does the moving: a human's step follows
 * the stick, while a bot's step also picks the target, feels for cars and sets facing and
 * animation. A human's facing, animation and footsteps are handled in Update instead. Collisions
 * and triggers change the load, and IsHaveChikken is the state that ties it together: it blocks
 * further pick-ups, sends a bot home and decides what a knock-down costs. LastRotation keeps the
 * heading to hold while standing still.
 */
#include "party/minigames/chicken_crossing/chikken_player.h"

#include <algorithm>
#include <cmath>

#include "party/framework/party_slots.h"
#include "party/minigames/chicken_crossing/chikken_tags.h"
#include "party/minigames/chicken_crossing/hit_controller.h"
#include "party/minigames/common/target_finder.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/physics2d/collider2d.h"
#include "platform/physics2d/collision2d.h"
#include "platform/physics2d/physics2d.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/random/random.h"
#include "platform/time/time.h"
#include "platform/ui/joystick.h"

namespace sg {

namespace {

constexpr float kStepEvery = 0.25f;  // s between footsteps
constexpr float kTurnRate = 10;      // a human's facing interpolation per second
constexpr float kSideTurn = 30;      // degrees of the side feelers off the heading
constexpr float kNear = 0.01f;       // a stick this far from rest counts as held

// Facing in degrees for a direction, 0 = up the screen.
float FacingOf(Vec2 d) {
  // The x is negated because angles grow anticlockwise: a direction of (-1, 0), screen left, gives
  // 90. Forward is the inverse.
  return std::atan2(-d.x, d.y) * kRad2Deg;
}

Vec2 Forward(float degrees) {
  const float a = degrees * kDeg2Rad;
  return {-std::sin(a), std::cos(a)};
}

Vec2 Turned(Vec2 v, float degrees) {
  const float a = degrees * kDeg2Rad;
  const float c = std::cos(a), s = std::sin(a);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Turns the short way round: from 170 to -170, fmod(200, 360) - 180 gives 20, not -340. The result
// is not wrapped back, so a full step here ends at 190. Capping t at 1 stops a long frame from
// overshooting.
float LerpAngle(float from, float to, float t) {
  const float delta = std::fmod(to - from + 540.0f, 360.0f) - 180.0f;
  return from + delta * std::min(t, 1.0f);
}

}  // namespace

ChikkenPlayer::ChikkenPlayer() : layerMask(Physics2D::kDefaultRaycastLayers) {}

Vec2 ChikkenPlayer::Position() const {
  const Vec3 p = gameObject().transform().position();
  return {p.x, p.y};
}

Vec2 ChikkenPlayer::heading() const {
  return Forward(RotationAngle);
}

Vec2 ChikkenPlayer::Axes() const {
  // The corner's on-screen stick already adds the player's keys and gamepad.
  if (stick)
    return stick->Direction();
  return Input::PlayerAxes(player);
}

void ChikkenPlayer::Start() {
  // The bank's walkers find their handler and sensor themselves.
  if (isBankGame) {
    if (!HitController && HitControllerObject)
      HitController = HitControllerObject->GetComponent<sg::HitController>();
    if (!CheckTarget)
      CheckTarget = gameObject().GetComponent<TargetFinder>();
  }
  // The match sets the bot flag when it enables a bot, before its first frame.
  if (humanMark && IsAIPlayer)
    humanMark->SetActive(false);
  Face(RotationAngle);
  // Standing still re-applies LastRotation, so without this an idle walker would snap to 0 instead
  // of keeping its starting heading.
  LastRotation = RotationAngle;
}

// Sets the logical heading and the drawn one together. Without a `look` the walker's own object is
// turned.
void ChikkenPlayer::Face(float degrees) {
  RotationAngle = degrees;
  GameObject* drawn = look ? look.get() : &gameObject();
  drawn->transform().SetLocalEulerAngles({0, 0, degrees});
}

void ChikkenPlayer::FixedUpdate() {
  if (!IsSMove || !rb)
    return;
  if (isBot())
    BotStep();
  else
    HumanStep();
}

void ChikkenPlayer::HumanStep() {
  const Vec2 axes = Axes();
  // Moved directly (not pushed): the step becomes a move the walls still stop.
  Transform& t = gameObject().transform();
  const Vec3 p = t.position();
  // The stick's deflection scales the speed: at MoveSpeed 2.6, half deflection walks 1.3 units per
  // second.
  const Vec2 to = axes * (MoveSpeed * Time::deltaTime());
  t.SetPosition({p.x + to.x, p.y + to.y, p.z});
}

// True if one of three rays meets a car. Each ray reports a single hit, so an obstacle met first
// hides a car behind it.
bool ChikkenPlayer::FeelCars(Vec2 at) {
  const Vec2 ahead = heading();
  const Vec2 side = Turned(ahead, 90);  // the walker's left
  const Vec2 origin = at + ahead * frontSensorPos.x + side * frontSensorPos.y;
  struct Ray {
    Vec2 from, direction;
    float length;
  };
  // The middle ray has no length limit, while the side rays reach only SensorLenght. Heading up
  // with the defaults, the left one starts at (-0.2, 0.1) from the walker and points along about
  // (-0.5, 0.87).
  const Ray rays[] = {
      {origin, ahead, Physics2D::kInfinity},
      {origin + side * FrontSideSensorPosition, Turned(ahead, kSideTurn), SensorLenght},
      {origin - side * FrontSideSensorPosition, Turned(ahead, -kSideTurn), SensorLenght},
  };
  bool seen = false;
  for (const Ray& ray : rays) {
    const RaycastHit2D hit = Physics2D::Raycast(ray.from, ray.direction, ray.length, layerMask);
    if (hit && hit.collider->gameObject().CompareTag(chikken_tags::kCar))
      seen = true;
  }
  return seen;
}

// Takes one step straight to the target at a speed redrawn on each call. With MoveSpeed 2.6 and
// factors 0.6 to 0.75 it lies between 1.56 and 1.95, so bots do not walk in lockstep.
void ChikkenPlayer::WalkTowards(Vec2 target, float rMin, float rMax) {
  const float r1 = Random::Range(rMin, rMax);
  const float r2 = Random::Range(rMin, rMax);
  const float speed = Random::Range(MoveSpeed * r1, MoveSpeed * r2);
  const Vec2 here = Position();
  const Vec2 to = target - here;
  const float distance = to.Length();
  // At the target there is no direction to face, and the division by distance below would fail.
  if (distance < 1e-4f)
    return;
  Face(FacingOf(to));
  // Capped at the remaining distance so the walker stops on the target and does not step past it
  // and turn back.
  const float step = std::min(distance, speed * Time::deltaTime());
  Transform& t = gameObject().transform();
  const Vec2 next = here + to * (step / distance);
  t.SetPosition({next.x, next.y, t.position().z});
}

void ChikkenPlayer::BotStep() {
  // The target is taken afresh from the finder in each step. An item already being destroyed, for
  // example picked up by another walker, is dropped.
  Puck = CheckTarget ? CheckTarget->Puck : Ref<GameObject>();
  if (Puck && Puck->isDestroyPending())
    Puck = Ref<GameObject>();
  CanMove = FeelCars(Position());
  if (CanMove) {
    // Hold still where it stands: a pushed walker would drift into the lane.
    Face(LastRotation);
    Anim = kStopClip;
    rb->SetVelocity({0, 0});
  }
  if (Puck && !IsHaveChikken) {
    const Vec3 p = Puck->transform().position();
    targetPosition = {p.x, p.y};
    // In the chicken crossing a bot on its way to a chicken ignores the traffic.
    if (!(isBankGame && CanMove))
      WalkTowards(targetPosition, isBankGame ? 0.85f : 0.6f, isBankGame ? 1.0f : 0.75f);
    Anim = kMoveClip;
    PlaySteps(Time::deltaTime());
  } else if (IsHaveChikken) {
    // With a car in sight nothing here runs, so the stop clip and zero velocity set above stay in
    // force until the feelers are clear.
    if (!CanMove && HomeTransform) {
      const Vec3 home = HomeTransform->transform().position();
      targetPosition = {home.x, home.y};
      WalkTowards(targetPosition, isBankGame ? 0.85f : 0.6f, isBankGame ? 0.95f : 0.75f);
      Anim = kMoveClip;
      PlaySteps(Time::deltaTime());
    }
  } else {
    Face(LastRotation);
    Anim = kStopClip;
  }
  LastRotation = RotationAngle;
}

// Adds up walking time and plays one of two clips at random every 0.25 s. The caller decides what
// counts as walking.
void ChikkenPlayer::PlaySteps(float dt) {
  StepTimer += dt;
  if (StepTimer < kStepEvery)
    return;
  StepTimer = 0;
  const ClipPtr& step = Random::value() < 0.5f ? Step1 : Step2;
  if (Source && step)
    Source->PlayOneShot(step, 0.4f);
}

void ChikkenPlayer::Update() {
  if (isBot())
    return;
  const Vec2 axes = Axes();
  // A walker that may not move is treated like one with its stick at rest. Clearing StepTimer
  // makes the next walk wait a full interval before its first footstep.
  if (!IsSMove || axes.Length() <= kNear) {
    Face(LastRotation);
    StepTimer = 0;
    Anim = kStopClip;
    return;
  }
  PlaySteps(Time::deltaTime());
  Anim = kMoveClip;
  // At 60 frames per second t is about 0.17, so a 90 degree turn covers 15 degrees in the first
  // frame and less in each one after.
  Face(LerpAngle(RotationAngle, FacingOf(axes), kTurnRate * Time::deltaTime()));
  LastRotation = RotationAngle;
}

void ChikkenPlayer::OnCollisionEnter2D(const Collision2D& collision) {
  GameObject* other = collision.gameObject;
  if (other == nullptr)
    return;
  if (other->CompareTag(PartySlots::kParticipantTag) && rb && collision.contactCount() > 0) {
    // Points towards the contact; the negative force below turns it into a push back from the
    // other walker.
    const Vec2 away = collision.GetContact(0).point - Position();
    if (away.Length() > 1e-4f)
      rb->AddForce(away.Normalized() * -force);
  } else if (other->CompareTag(chikken_tags::kCar)) {
    // Read before LoseCarried clears the flag, since KnockDown needs to know whether something was
    // lost to choose the sound.
    const bool carrying = IsHaveChikken;
    if (carrying)
      LoseCarried();
    KnockDown(carrying);
  }
}

void ChikkenPlayer::OnTriggerEnter2D(Collider2D& other) {
  GameObject& item = other.gameObject();
  // One thing at a time: a walker with a load walks through the others.
  if (IsHaveChikken || !item.CompareTag(chikken_tags::kChikken))
    return;
  PickUp(item);
}

void ChikkenPlayer::PickUp(GameObject& item) {
  // Two walkers reaching one item in the same step: the first takes it.
  if (item.isDestroyPending())
    return;
  IsHaveChikken = true;
  if (Source && ChickenSound)
    Source->PlayOneShot(ChickenSound);
  GameObject* at = ChikkenTransform ? ChikkenTransform.get() : &gameObject();
  const Transform& t = at->transform();
  Hit.Instantiate(t.position(), t.rotation());
  // Parented to the carry point so that it moves with the walker, and so that CarrierOf can find
  // the walker by climbing the parents.
  carried = ChikkenObject.Instantiate(t.position(), t.rotation(), at);
  // Position and name are copied before the item is destroyed, because bank mode still needs both
  // afterwards.
  const Vec3 itemAt = item.transform().position();
  const std::string name = item.name();
  Destroy(&item);
  if (isBankGame) {
    if (onCollected)
      onCollected(name);
    spark.Instantiate(itemAt, Quat::Identity());
  }
}

void ChikkenPlayer::LoseCarried() {
  if (carried)
    Destroy(carried.get());
  carried = Ref<GameObject>();
  IsHaveChikken = false;
  const Transform& at = ChikkenTransform ? ChikkenTransform->transform() : gameObject().transform();
  Hit.Instantiate(at.position(), at.rotation());
}

// Only forgets the load. MyChikkenScript destroys the delivered chicken itself, so no loss effect
// appears here.
void ChikkenPlayer::Delivered() {
  carried = Ref<GameObject>();
  IsHaveChikken = false;
}

// Empty hands make this a no-op, so a second report of the same hit does nothing.
void ChikkenPlayer::HitMoney() {
  if (!IsHaveChikken)
    return;
  LoseCarried();
  KnockDown(true);
}

// Without a handler a car costs only the load. The heading is passed on so the lying figure faces
// the way the walker did.
void ChikkenPlayer::KnockDown(bool lostItem) {
  if (HitController)
    HitController->KnockDown(lostItem, RotationAngle);
}

}  // namespace sg
