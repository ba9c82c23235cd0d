/*
 * Runs one player's movement, painting, banking and stuns. `FixedUpdate` moves the body by stick
 * or bot logic; `Update` turns a human and times the footsteps. The physics callbacks apply the
 * rules: a tile's trigger repaints and renames it, and hitting a box claims it, then banks tiles
 * or launches rockets. A tile's owner is kept in its object name, so painting and `BankTiles`
 * share no list. `IsSMove` gates movement in both updates, and `LastRotation`, saved at the end of
 * `FixedUpdate`, is restored while a human stands still or is stunned.
 */
#include "party/minigames/color_dash/color_player.h"

#include <cmath>

#include "party/framework/party_match.h"
#include "party/framework/party_slots.h"
#include "party/minigames/color_dash/color_game_controller.h"
#include "party/minigames/color_dash/color_tags.h"
#include "party/minigames/color_dash/count_pop_up.h"
#include "party/minigames/common/target_finder.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/input/input.h"
#include "platform/physics2d/collider2d.h"
#include "platform/physics2d/collision2d.h"
#include "platform/physics2d/physics2d.h"
#include "platform/physics2d/raycast_hit2d.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/random/random.h"
#include "platform/time/time.h"
#include "platform/ui/joystick.h"
#include "platform/ui/text.h"
#include "shell/settings/options_intro.h"

namespace sg {

namespace {

constexpr float kTurnRate = 10;  // slerp factor per second
constexpr float kStepInterval = 0.25f;

// Stops on the target instead of overshooting. From (0, 0) to (3, 4) with a step of 1 the length
// is 5, so the result is (0.6, 0.8).
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
  const Vec2 d = to - from;
  const float length = d.Length();
  if (length <= maxStep || length == 0)
    return to;
  return from + d * (maxStep / length);
}

// A box just taken can still be referenced while its removal is pending, so that counts as gone
// too.
bool Gone(const GameObject* object) {
  return object == nullptr || object->isDestroyPending() || !object->activeInHierarchy();
}

}  // namespace

ColorPlayer::ColorPlayer() {
  Expose("MoveOn", [this] { MoveOn(); });
}

Vec2 ColorPlayer::Axes() const {
  if (stick)
    return stick->Direction();
  return Input::PlayerAxes(player);
}

void ColorPlayer::Start() {
  if (!rb)
    rb = gameObject().GetComponent<Rigidbody2D>();
  LastRotation = transform().rotation();
  // A human's nose is its local up, a bot's its local x.
  if (look)
    look->transform().SetLocalEulerAngles({0, 0, botControlled() ? -90.0f : 0.0f});
}

bool ColorPlayer::matchOver() const {
  return match && match->IsGameOver;
}

void ColorPlayer::MoveOff() {
  IsSMove = false;
  stunned_ = true;
  moving_ = false;
  Invoke("MoveOn", kStunTime);
  // `Update` returns early for bots, so their rotation and clip are set here; a human's are set
  // there on the next frame.
  if (botControlled()) {
    transform().SetRotation(LastRotation);
    Anim = kStopClip;
  }
}

void ColorPlayer::MoveOn() {
  stunned_ = false;
  // The stun may end after the final whistle: the player stays where the match left it.
  if (matchOver())
    return;
  IsSMove = true;
}

void ColorPlayer::FixedUpdate() {
  if (!rb)
    return;
  if (IsSMove) {
    if (botControlled())
      BotStep(Time::fixedDeltaTime());
    else
      HumanStep(Time::fixedDeltaTime());
  } else {
    moving_ = false;
  }
  LastRotation = transform().rotation();
}

void ColorPlayer::HumanStep(float dt) {
  const Vec2 axes = Axes();
  if (axes.x != 0 || axes.y != 0)
    rb->MovePosition(rb->position() + axes * MoveSpeed * dt);
}

void ColorPlayer::BotStep(float dt) {
  Puck = CheckTarget ? CheckTarget->Puck : Ref<GameObject>();
  if (Gone(Puck.get())) {
    Wander();
    return;
  }
  const float f1 = Random::Range(0.5f, 1.0f);
  const float f2 = Random::Range(0.5f, 1.0f);
  // Redrawn every physics step between two random shares of `MoveSpeed`: with 3.6 and shares 0.6
  // and 0.9 it falls between 2.16 and 3.24.
  const float speed = Random::Range(MoveSpeed * f1, MoveSpeed * f2);
  const Vec2 here = rb->position();
  const Vec3 at = Puck->transform().position();
  const Vec2 target{at.x, at.y};
  const Vec2 d = target - here;
  if (d.x != 0 || d.y != 0)
    Face(std::atan2(d.y, d.x) * kRad2Deg);
  rb->MovePosition(MoveTowards(here, target, speed * dt));
  // Makes `Wander` draw a fresh heading once this box is gone.
  IsRotation = false;
  moving_ = true;
  Anim = kMoveClip;
}

// Keeps one heading across physics steps until the ray reports something within `kWanderSight`.
// Clearing `IsRotation` then only marks the heading as used up: the bot gets no push this step and
// draws a new one on the next. A ray that hits nothing gives no push either, but keeps the
// heading.
void ColorPlayer::Wander() {
  if (!IsRotation) {
    Anim = kStopClip;
    StepTimer = 0;
    heading = Random::Range(0.0f, 360.0f);
    IsRotation = true;
  }
  // Must come before `right()` is read, since the ray and the push follow the new facing.
  Face(heading);
  moving_ = false;
  const Vec3 right = transform().right();
  const uint32_t mask = wanderRayMask != 0 ? wanderRayMask : Physics2D::kAllLayers;
  const RaycastHit2D hit =
      Physics2D::Raycast(rb->position(), {right.x, right.y}, Physics2D::kInfinity, mask);
  if (!hit)
    return;
  if (hit.distance <= kWanderSight) {
    IsRotation = false;
    return;
  }
  rb->AddForce(Vec2{right.x, right.y} * AiSpeed);
  moving_ = true;
  Anim = kMoveClip;
}

void ColorPlayer::Face(float degrees) {
  transform().SetEulerAngles({0, 0, degrees});
}

void ColorPlayer::Update() {
  if (botControlled()) {
    if (IsSMove && moving_)
      Footsteps();
    return;
  }
  const Vec2 axes = Axes();
  if ((axes.x == 0 && axes.y == 0) || !IsSMove) {
    // Undoes any turn physics gave the body since the last `FixedUpdate`.
    transform().SetRotation(LastRotation);
    Anim = kStopClip;
    moving_ = false;
    return;
  }
  moving_ = true;
  Anim = kMoveClip;
  Footsteps();
  // The angle is measured from local up, hence the swapped arguments: a stick at (1, 0) gives
  // atan2(-1, 0) = -90 degrees, which points up towards +x.
  const Quat goal = Quat::Euler({0, 0, std::atan2(-axes.x, axes.y) * kRad2Deg});
  transform().SetRotation(Quat::Slerp(transform().rotation(), goal, Time::deltaTime() * kTurnRate));
}

void ColorPlayer::Footsteps() {
  StepTimer += Time::deltaTime();
  if (StepTimer < kStepInterval)
    return;
  StepTimer = 0;
  if (!Source)
    return;
  if (const ClipPtr step = Random::value() < 0.5f ? Step1 : Step2)
    Source->PlayOneShot(step);
}

void ColorPlayer::OnCollisionEnter2D(const Collision2D& collision) {
  GameObject* other = collision.gameObject;
  if (other == nullptr)
    return;
  if (other->CompareTag(PartySlots::kParticipantTag)) {
    if (!rb || collision.contactCount() == 0)
      return;
    // Bumped: pushed from the contact towards its own centre.
    const Vec2 away = rb->position() - collision.GetContact(0).point;
    // Each player pushes only itself, so in a bump both handle their own side. A zero vector has
    // no direction to push along.
    if (away.Length() > 0)
      rb->AddForce(away.Normalized() * force, ForceMode2D::kImpulse);
  } else if (other->CompareTag(color_tags::kFinish)) {
    TakeColorBox(*other);
  } else if (other->CompareTag(color_tags::kRocket)) {
    TakeRocketBox(*other);
  }
}

void ColorPlayer::OnTriggerEnter2D(Collider2D& other) {
  GameObject& tile = other.gameObject();
  if (!tile.CompareTag(color_tags::kColorBlock) || matchOver())
    return;
  // Whoever painted it before, banked or not: it is ours now.
  if (auto* paint = tile.GetComponent<SpriteRenderer>())
    paint->color = MyColor;
  // The new name takes the tile away from its previous painter, whose `BankTiles` no longer
  // matches it. This needs a different `BlockName` for each player.
  tile.SetName(BlockName);
}

// On true the caller must destroy the box, as that is what makes a second claim in the same step
// fail. `BoxTaken` needs the box's name, so it is told first.
bool ColorPlayer::ClaimBox(GameObject& box, bool rocketBox) {
  // Two players touching one box in the same step: the first takes it.
  if (box.isDestroyPending() || matchOver())
    return false;
  Haptics::Vibrate();
  if (controller)
    controller->BoxTaken(box, rocketBox);
  return true;
}

void ColorPlayer::TakeColorBox(GameObject& box) {
  if (!ClaimBox(box, false))
    return;
  if (Source && GetColor)
    Source->PlayOneShot(GetColor);
  const int banked = BankTiles();
  if (controller)
    controller->AddScore(i, banked);
  ShowCount(banked);
  spark.Instantiate(box.transform().position(), box.transform().rotation());
  Destroy(&box);
}

void ColorPlayer::TakeRocketBox(GameObject& box) {
  if (!ClaimBox(box, true))
    return;
  // Launched from the player, not the box, and unrotated, so the player's facing has no effect on
  // it.
  rocket.Instantiate(transform().position(), Quat::Identity());
  spark.Instantiate(box.transform().position(), box.transform().rotation());
  Destroy(&box);
}

// Renaming makes each painting count once: after banking 7 tiles, walking over 2 of them again
// makes the next bank worth 2. With no fresh tiles it returns 0, and the box is still used up.
int ColorPlayer::BankTiles() {
  int banked = 0;
  for (GameObject* tile : GameObject::FindGameObjectsWithTag(color_tags::kColorBlock)) {
    if (tile->name() != BlockName)
      continue;
    if (auto* paint = tile->GetComponent<SpriteRenderer>())
      paint->color = BlockColor;
    tile->SetName(std::string(color_tags::kBankedName));
    ++banked;
  }
  return banked;
}

void ColorPlayer::ShowCount(int banked) {
  GameObject* popUp = countPopUp.Instantiate(popUpParent.get());
  if (popUp == nullptr)
    return;
  if (auto* floating = popUp->GetComponent<CountPopUp>())
    floating->worldPoint = transform().position();
  if (Transform* label = popUp->transform().Find("Text")) {
    if (auto* text = label->gameObject().GetComponent<Text>())
      text->text = "+" + std::to_string(banked);
  }
}

}  // namespace sg
