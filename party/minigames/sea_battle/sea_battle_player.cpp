/*
 * Runs one cannon through a cycle of ready, drawn, fired and reloading, steered by a stick or by
 * the bot logic. Pull draws the sling, Fire sends the ball, and Reload makes the cannon ready
 * again. IsReady means a ball is loaded, isShoot is false only while the sling is drawn, and
 * isFire stays true from the pull until the reload ends, which stops a second pull. Human aiming
 * runs each frame, bot aiming each physics step.
 */
#include "party/minigames/sea_battle/sea_battle_player.h"

#include <cmath>

#include "party/minigames/common/target_finder.h"
#include "party/minigames/sea_battle/sea_tags.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/graphics/animator.h"
#include "platform/graphics/line_renderer.h"
#include "platform/physics2d/physics2d.h"
#include "platform/physics2d/raycast_hit2d.h"
#include "platform/random/random.h"
#include "platform/time/time.h"
#include "platform/ui/joystick.h"

namespace sg {

namespace {
constexpr float kHumanTurn = 10;  // slerp factor per second of frame time
constexpr float kBotTurn = 4.1f;
}  // namespace

void SeaBattlePlayer::Start() {
  if (!Anim)
    Anim = gameObject().GetComponent<Animator>();
  if (!Source)
    Source = gameObject().GetComponent<AudioSource>();
  if (FakeBall)
    FakeBall->SetActive(true);
  // With isShoot true and IsReady false, Reload starts counting at once; a human cannon is ready
  // and skips it.
  isShoot = true;
  isFire = false;
  // A bot's first ball arrives after the reload time; so does a human cannon's under the
  // autopilot, which plays as a bot.
  IsReady = !botCannon && !IsAIPlayer;
  if (FakeBall)
    FakeBall->SetActive(IsReady);
  LastRotation = transform().rotation();
}

// The angle from the root to the line of fire: 90 for a human cannon, 0 for a bot's. A full turn
// more or less does no harm, since the result only feeds rotations, sines and cosines.
float SeaBattlePlayer::aimOffset() const {
  return Balltransform ? Balltransform->transform().eulerAngles().z - transform().eulerAngles().z
                       : 0;
}

Vec2 SeaBattlePlayer::stickAxes() const {
  if (!stick)
    return {};
  return {stick->Horizontal(), stick->Vertical()};
}

void SeaBattlePlayer::FixedUpdate() {
  LastRotation = transform().rotation();
  for (int band = 0; band < 2; ++band) {
    const Ref<LineRenderer>& line = band == 0 ? LeftLine : RightLine;
    const Ref<GameObject>& from = LineTransforms[size_t(band)];
    const Ref<GameObject>& to = LineTransforms[size_t(band + 2)];
    if (line && from && to) {
      line->SetPositionCount(2);
      // World positions, read afresh each step, so the bands follow both the turning cannon and
      // the moving pouch.
      line->SetPosition(0, from->transform().position());
      line->SetPosition(1, to->transform().position());
    }
  }
  if (IsAIPlayer && IsSMove)
    BotAim();
}

void SeaBattlePlayer::Update() {
  // Reloading comes first, so a stick already held draws the sling in the same frame the ball
  // arrives.
  Reload();
  if (!IsAIPlayer)
    HumanAim();
}

void SeaBattlePlayer::Reload() {
  if (!isShoot || IsReady)
    return;
  ReloadTimer += Time::deltaTime();
  if (ReloadTimer < kReloadSeconds)
    return;
  ReloadTimer = 0;
  if (FakeBall)
    FakeBall->SetActive(true);
  Play(ReloadSound);
  IsReady = true;
  isFire = false;
}

void SeaBattlePlayer::HumanAim() {
  const Vec2 axes = stickAxes();
  if ((axes.x == 0 && axes.y == 0) || !IsSMove) {
    // A resting stick gives no direction, so the cannon goes back to its rotation at the last
    // physics step.
    transform().SetRotation(LastRotation);
    // Letting go of a drawn sling fires it; once the match has stopped the cannon it does not.
    if (!isShoot && IsReady && IsSMove)
      Fire();
    return;
  }
  // The shot goes opposite to the pull. A stick straight down, (0, -1), gives 0 degrees and local
  // y points up; a stick to the right, (1, 0), gives 90 and the shot goes left.
  const float angle = std::atan2(axes.x, -axes.y) * kRad2Deg;
  transform().SetRotation(Quat::Slerp(transform().rotation(), Quat::Euler(0, 0, angle),
                                      Time::deltaTime() * kHumanTurn));
  if (IsReady && !isFire)
    Pull();
}

void SeaBattlePlayer::BotAim() {
  Puck = CheckTarget ? CheckTarget->Puck : Ref<GameObject>();
  if (!Puck)
    return;
  const Vec2 from = transform().position().xy();
  const Vec2 d = Puck->transform().position().xy() - from;
  const float angle = std::atan2(d.y, d.x) * kRad2Deg - aimOffset();
  transform().SetRotation(
      Quat::Slerp(transform().rotation(), Quat::Euler(0, 0, angle), Time::deltaTime() * kBotTurn));
  // The ray follows the line of fire as turned so far, not the direction of the target, so a
  // cannon still swinging round does not react too early.
  const float a = (transform().eulerAngles().z + aimOffset()) * kDeg2Rad;
  const RaycastHit2D hit = Physics2D::Raycast(from, {std::cos(a), std::sin(a)});
  if (!hit)
    return;
  // The sling is drawn in the outer range and fired in the inner one. A target first met within
  // kPullFrom draws no shot unless the sling is already drawn, and beyond kPullTo a drawn sling
  // just stays drawn.
  if (hit.distance > kPullFrom && hit.distance <= kPullTo) {
    if (IsReady && !isFire)
      Pull();
  } else if (hit.distance <= kPullFrom && !isShoot && IsReady) {
    Fire();
  }
}

void SeaBattlePlayer::Pull() {
  isShoot = false;
  isFire = true;
  Play(RopeSound);
  if (Anim)
    Anim->PlayFrom(botCannon ? sea_tags::kBotPull : sea_tags::kPlayerPull, 0);
}

void SeaBattlePlayer::Fire() {
  // Together these two flags start the reload count in Reload.
  IsReady = false;
  isShoot = true;
  Play(Random::Range(0, 2) == 0 ? ShootSound1 : ShootSound2);
  if (FakeBall)
    FakeBall->SetActive(false);
  // Without a muzzle no ball appears, yet the shot still counts and the reload runs.
  if (Balltransform) {
    const Transform& muzzle = Balltransform->transform();
    if (GameObject* ball = CannonBall.Instantiate(muzzle.position(), muzzle.rotation())) {
      ball->SetName(BolletName);
    }
  }
  if (Anim)
    Anim->PlayFrom(botCannon ? sea_tags::kBotShoot : sea_tags::kPlayerShoot, 0);
}

void SeaBattlePlayer::Play(const ClipPtr& clip) {
  if (Source && clip)
    Source->PlayOneShot(clip);
}

}  // namespace sg
