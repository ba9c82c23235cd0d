/*
 * Moves one runner and settles how its race ends. Update carries it forward, or pushes it with
 * impulses during a dash, while the physics callbacks decide whether it is grounded, dashing, dead
 * or finished. A human's tap and a bot's sensors both end in Flip, which reverses gravity and the
 * vertical scale together. IsJump and holdUntil_ keep a bot from flipping again too soon, and out_
 * lets only the first ending count.
 */
#include "party/minigames/stickman_run/player_script.h"

#include <algorithm>
#include <cmath>

#include "party/minigames/stickman_run/run_game_controller.h"
#include "party/minigames/stickman_run/run_tags.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/layers.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/physics2d/collider2d.h"
#include "platform/physics2d/collision2d.h"
#include "platform/physics2d/physics2d.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/random/random.h"
#include "platform/time/time.h"
#include "shell/settings/options_intro.h"

namespace sg {

namespace {

constexpr float kJumpOffSeconds = 0.5f;
constexpr float kGround2HoldSeconds = 0.15f;
constexpr float kDiagonalDegrees = 30;

bool IsSurface(const GameObject& other) {
  return other.CompareTag(run_tags::kGround) || other.CompareTag(run_tags::kGround2) ||
         other.CompareTag(run_tags::kGround3);
}

bool StandsOn(const GameObject& other) {
  return IsSurface(other) || other.CompareTag(run_tags::kPlayer) ||
         other.CompareTag(run_tags::kBox);
}

bool IsDeadly(const GameObject& other) {
  return other.CompareTag(run_tags::kFinish) || other.CompareTag(run_tags::kTrack1);
}

bool HitTagged(const RaycastHit2D& hit, std::string_view tag) {
  return hit && hit.collider->gameObject().CompareTag(tag);
}

}  // namespace

PlayerScript::PlayerScript() {
  // JumpOff and SpeedDown are also scheduled by these strings through Invoke, so a rename has to
  // change both places.
  Expose("PlayerButton", [this] { PlayerButton(); });
  Expose("AiPlayerJump", [this] { AiPlayerJump(); });
  Expose("JumpOff", [this] { JumpOff(); });
  Expose("SpeedDown", [this] { SpeedDown(); });
}

void PlayerScript::Start() {
  layerMask = LayerMask::kEverything;
  for (std::string_view name : {run_tags::kTankLayer, run_tags::kRayIgnoredLayer}) {
    const int layer = LayerMask::NameToLayer(name);
    if (layer >= 0)
      layerMask &= ~LayerMask::Bit(layer);
  }
  if (!MyScale)
    MyScale = &transform();
  if (MySR) {
    if (auto* sprite = MySR->GetComponent<SpriteRenderer>())
      MyColor = sprite->color.WithAlpha(0.15f);
  }
  if (rb)
    rb->SetGravityScale(kGravityScale);
}

void PlayerScript::PlayerButton() {
  if (IsAIPlayer || !IsGrounded || IsSpeedUp == 1)
    return;
  Flip();
}

void PlayerScript::HoldFlip(float seconds) {
  IsJump = true;
  // The later end wins. A 0.5 s hold at time 10 ends at 10.5; a 0.15 s hold at 10.2 would end at
  // 10.35, so 10.5 stays and the JumpOff at 10.35 does nothing.
  holdUntil_ = std::max(holdUntil_, Time::timeAsDouble() + double(seconds));
  Invoke("JumpOff", seconds);
}

// The small tolerance accepts a call that comes a hair early; without it IsJump could stay set
// with no later call to clear it.
void PlayerScript::JumpOff() {
  // Every hold schedules its own JumpOff; an older one must not cut a newer hold short, or a
  // bot could flip to the ceiling and straight back within its coyote time.
  if (Time::timeAsDouble() + 1e-4 >= holdUntil_)
    IsJump = false;
}

void PlayerScript::AiPlayerJump() {
  if (!IsAIPlayer)
    return;
  // The hold starts before the grounded check, so even an attempt in the air or during a dash
  // blocks the bot for 0.5 s.
  HoldFlip(kJumpOffSeconds);
  if (!IsGrounded || IsSpeedUp == 1)
    return;
  Flip();
}

void PlayerScript::Flip() {
  if (out_ || !rb)
    return;
  Transform& scaled = MyScale != nullptr ? *MyScale : transform();
  // Only the sign of y changes. upAxis reads that sign, so scale and gravity must be reversed
  // together or the sensors would look the wrong way.
  Vec3 scale = scaled.localScale();
  scale.y = -scale.y;
  scaled.SetLocalScale(scale);
  if (NumCount == 1) {
    rb->SetGravityScale(kGravityScale);
    if (Source && Jump2)
      Source->PlayOneShot(Jump2);
    NumCount = 0;
  } else {
    NumCount = 1;
    rb->SetGravityScale(-kGravityScale);
    if (Source && Jump1)
      Source->PlayOneShot(Jump1);
  }
}

void PlayerScript::Update() {
  if (GoTimer) {
    // Runs only after a contact has ended. A new or continuing contact resets it through Grounded,
    // so a gap shorter than 0.2 s never costs the runner its flip.
    GroundTimer += Time::deltaTime();
    if (GroundTimer >= kCoyoteSeconds)
      IsGrounded = false;
  }
  if (!IsSMove || out_)
    return;
  if (IsSpeedUp == 0) {
    transform().Translate(Vec3{Movespeed * Time::deltaTime(), 0, 0});
    return;
  }
  // FixedUpdate leaves the velocity alone during a dash, so these impulses add up from frame to
  // frame.
  if (rb)
    rb->AddForce(transform().right().xy() * kDashImpulse, ForceMode2D::kImpulse);
  timer += Time::deltaTime();
  if (timer >= kAfterImageSeconds) {
    timer = 0;
    PlaceAfterImage();
  }
}

void PlayerScript::PlaceAfterImage() {
  if (!AfterImage || !MySR)
    return;
  GameObject* copy = AfterImage.Instantiate(MySR->transform().position(), Quat::Identity());
  if (copy == nullptr)
    return;
  // Copies the sign of the scale too, so a runner on the ceiling leaves upside-down images.
  copy->transform().SetLocalScale(ownScale());
  for (SpriteRenderer* sprite : copy->GetComponentsInChildren<SpriteRenderer>(true))
    sprite->color = MyColor;
}

void PlayerScript::Grounded() {
  IsGrounded = true;
  GroundTimer = 0;
  GoTimer = false;
}

void PlayerScript::OnCollisionEnter2D(const Collision2D& collision) {
  if (collision.gameObject == nullptr || out_)
    return;
  GameObject& other = *collision.gameObject;
  // Other runners and boxes ground the runner just as surfaces do, but raise no dust.
  if (other.CompareTag(run_tags::kPlayer) || other.CompareTag(run_tags::kBox)) {
    Grounded();
  } else if (IsSurface(other)) {
    Grounded();
    if (Dust && !collision.contacts.empty()) {
      GameObject* puff =
          Dust.Instantiate(Vec3{collision.contacts[0].point, 0}, transform().rotation());
      if (puff != nullptr)
        puff->transform().SetLocalScale(ownScale());
    }
  } else if (IsDeadly(other)) {
    Die(&other, true);
  }
}

void PlayerScript::OnCollisionStay2D(const Collision2D& collision) {
  // Still touching something it stands on: grounded, whatever other contact ended meanwhile
  // (a runner that brushed another one keeps its flip).
  if (collision.gameObject != nullptr && StandsOn(*collision.gameObject))
    Grounded();
}

void PlayerScript::OnCollisionExit2D(const Collision2D&) {
  // Another contact may still hold the runner up, so this only starts the timer; OnCollisionStay2D
  // stops it again if so.
  GoTimer = true;
}

void PlayerScript::OnTriggerEnter2D(Collider2D& other) {
  if (out_)
    return;
  GameObject& zone = other.gameObject();
  if (zone.CompareTag(run_tags::kSpeedUp)) {
    // A second pad during a dash restarts it; the gravity saved is still the runner's own.
    if (IsSpeedUp == 0 && rb) {
      // The sign is saved with the value, so a runner that dashes along the ceiling is pulled back
      // to the ceiling afterwards.
      MyGravety = rb->gravityScale();
      rb->SetGravityScale(0);
    }
    IsSpeedUp = 1;
    AudioSource* padSource = zone.GetComponent<AudioSource>();
    AudioSource* source = padSource != nullptr ? padSource : Source.get();
    if (source != nullptr && Powerup)
      source->PlayOneShot(Powerup);
    // Without this the first pad's call would end the second dash early: pads at 0 s and 0.2 s
    // must end the dash at 0.55 s, not 0.35 s.
    CancelInvoke("SpeedDown");
    Invoke("SpeedDown", kDashSeconds);
  } else if (zone.CompareTag(run_tags::kFinishLine)) {
    Finish();
  } else if (zone.CompareTag(run_tags::kFinish)) {
    Die(&zone, false);
  }
}

void PlayerScript::SpeedDown() {
  IsSpeedUp = 0;
  if (!rb)
    return;
  // Drops the speed the impulses have built up, so the runner goes on at its normal pace.
  rb->SetVelocity({0, 0});
  rb->SetGravityScale(MyGravety);
}

void PlayerScript::Die(GameObject* attachTo, bool vibrate) {
  if (out_)
    return;
  // Set before the controller hears of it, so a second contact before the object is gone cannot
  // report another ending.
  out_ = true;
  if (vibrate)
    Haptics::Vibrate();
  if (controller) {
    controller->NoteDeath(gameObject().name());
    if (controller->inTournament())
      controller->AddNameLuser(gameObject().name());
  }
  // The effect hangs on the hazard and so moves with it. With no hazard, or one about to be
  // destroyed, it stays unattached.
  if (DeathEffect) {
    GameObject* effect = DeathEffect.Instantiate(transform().position(), Quat::Identity());
    if (effect != nullptr && attachTo != nullptr && !attachTo->isDestroyPending())
      effect->transform().SetParent(&attachTo->transform(), true);
  }
  Destroy(&gameObject());
}

void PlayerScript::Finish() {
  if (out_)
    return;
  out_ = true;
  if (Stars)
    Stars.Instantiate(transform().position(), transform().rotation());
  if (controller) {
    // FinishGame adds FinishName to the finishers, so the name has to be set first.
    controller->FinishName = gameObject().name();
    if (controller->inTournament())
      controller->AddNameWinner(gameObject().name());
    controller->FinishGame();
  }
  Destroy(&gameObject());
}

Vec3 PlayerScript::ownScale() const {
  return MyScale != nullptr ? MyScale->localScale() : transform().localScale();
}

Vec2 PlayerScript::upAxis() const {
  const Vec2 up = transform().up().xy();
  return ownScale().y < 0 ? up * -1.0f : up;
}

// Offsets follow the runner's own axes: for one on the ceiling a positive `up` leads towards the
// floor.
Vec2 PlayerScript::LocalPoint(float ahead, float up) const {
  const Vec2 centre = transform().position().xy();
  return centre + transform().right().xy() * ahead + upAxis() * up;
}

void PlayerScript::FixedUpdate() {
  // A runner's run is a direct move: outside a dash its body keeps no speed along the run of its
  // own, so a shove from another runner cannot carry it backwards (or a stopped one onwards).
  if (rb && IsSpeedUp == 0) {
    const Vec2 ahead = transform().right().xy();
    const Vec2 v = rb->velocity();
    // Takes away only the part along the run: with ahead (1, 0), a velocity of (2, -3) becomes (0,
    // -3), so falling goes on undisturbed.
    rb->SetVelocity(v - ahead * Vec2::Dot(v, ahead));
  }
  if (IsAIPlayer && IsSMove && !out_)
    Sensors();
}

void PlayerScript::BotFlip() {
  if (IsJump)
    return;
  AiPlayerJump();
}

// Each ray may ask for a flip, but the first BotFlip sets IsJump, so later ones in the same step
// do nothing. Distances are drawn anew each step, so bots don't all react at the same spot.
void PlayerScript::Sensors() {
  const Vec2 ahead = transform().right().xy();
  const Vec2 up = upAxis();
  const float inf = Physics2D::kInfinity;
  const float probeUp = -frontSensorPos.y;  // the probe point sits above the centre

  // Centre: anything close ahead but a hazard, or spikes a little farther off.
  if (RaycastHit2D hit = Physics2D::Raycast(LocalPoint(0, 0), ahead, inf, layerMask)) {
    const bool hazard = HitTagged(hit, run_tags::kHazard);
    const bool nearAhead = hit.distance < Random::Range(0.3f, 4.0f) && !hazard;
    // Spikes closer than 3.5 always pass this test, and from 4.3 on they never do.
    const bool spikes =
        hit.distance < Random::Range(3.5f, 4.3f) && HitTagged(hit, run_tags::kTrack1);
    if (nearAhead || spikes)
      BotFlip();
  }
  // Low: a step at the feet; a surface to run onto holds the flip a moment.
  if (RaycastHit2D low =
          Physics2D::Raycast(LocalPoint(0, frontSensorPos.y), ahead, inf, layerMask)) {
    if (low.distance < Random::Range(0.2f, 0.5f))
      BotFlip();
    // A flip made just above has already set IsJump, so this shorter hold is skipped then.
    if (HitTagged(low, run_tags::kGround2) && !IsJump)
      HoldFlip(kGround2HoldSeconds);
  }
  // High: something at head height.
  if (RaycastHit2D high = Physics2D::Raycast(LocalPoint(0, probeUp), ahead, inf, layerMask)) {
    if (high.distance < Random::Range(0.2f, 0.5f))
      BotFlip();
  }
  // Probes from a point ahead, down and up: no surface either way means flip.
  const Vec2 probe = LocalPoint(frontSensorPos.x, probeUp);
  const RaycastHit2D down =
      Physics2D::Raycast(probe, up * -1.0f, inf, Physics2D::kDefaultRaycastLayers);
  // Both flags keep their value between steps, and a ledge ("Ground3") leaves them as they are. If
  // only the down ray misses, IsGound2 is still true and these probes ask for no flip; if both
  // miss, as at a shaft, the bot flips.
  if (!down && !IsJump) {
    IsGound = false;
    if (!IsGound2)
      BotFlip();
  } else if (down && !HitTagged(down, run_tags::kGround3)) {
    IsGound = true;
  }
  const RaycastHit2D upward = Physics2D::Raycast(probe, up, inf, Physics2D::kDefaultRaycastLayers);
  if (!upward && !IsJump) {
    IsGound2 = false;
    if (!IsGound)
      BotFlip();
  } else if (upward && !HitTagged(upward, run_tags::kGround3)) {
    IsGound2 = true;
  }
  // Diagonals: a saw ahead above or below holds the flip.
  const float c = std::cos(kDiagonalDegrees * 3.14159265f / 180);
  const float s = std::sin(kDiagonalDegrees * 3.14159265f / 180);
  const RaycastHit2D upper =
      Physics2D::Raycast(probe + up * FrontSideSensorPosition, ahead * c + up * s, inf, layerMask);
  // The lower ray reaches only SensorLenght, while the upper one has no limit.
  const RaycastHit2D lower = Physics2D::Raycast(probe - up * FrontSideSensorPosition,
                                                ahead * c - up * s, SensorLenght, layerMask);
  for (const RaycastHit2D* diagonal : {&upper, &lower}) {
    // Renewed every step while a saw is in sight, so the bot stays put until 0.5 s after the last
    // sighting.
    if (HitTagged(*diagonal, run_tags::kFinish))
      HoldFlip(kJumpOffSeconds);
  }
}

}  // namespace sg
