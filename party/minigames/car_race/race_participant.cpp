/*
 * Turns a car's physics callbacks into race progress and gives its subclasses the shared engine
 * sound, turning and boost. Trigger entries set the checkpoint flags and TrackCont; the finish
 * line reads both, counts or discards the lap, and reports a counted one through RGC. IsSMove
 * gates the triggers, so a stopped car gains neither laps nor boosts. The speed-up trigger merely
 * arms the boost: UpdateBoost has to be called every frame to push the car and to end it.
 */
#include "party/minigames/car_race/race_participant.h"

#include "party/minigames/car_race/race_game_controller.h"
#include "party/minigames/car_race/race_tags.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/graphics/animator.h"
#include "platform/physics2d/collider2d.h"
#include "platform/physics2d/collision2d.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/random/random.h"
#include "platform/time/time.h"
#include "shell/settings/options_intro.h"

namespace sg {

namespace {
constexpr float kGearChangeAt = 1.7f;  // SpeedTimer falls from 3.5 to here, then the gear changes
constexpr float kGearTimer = 3.5f;
constexpr float kPitchFall = 2.5f;  // per second standing still
constexpr float kDrivingVolume = 0.2f;
constexpr float kIdleVolume = 0.05f;
constexpr float kBoostSeconds = 0.2f;
constexpr float kFlashSeconds = 0.15f;
constexpr float kLapVolume = 0.7f;
constexpr float kBumpVolume = 0.23f;
}  // namespace

void RaceParticipant::Awake() {
  if (!body)
    body = gameObject().GetComponent<Rigidbody2D>();
  if (!animator)
    animator = gameObject().GetComponent<Animator>();
  LastRotation = transform().rotation();
}

void RaceParticipant::UpdateEngineSound() {
  if (!EngineSound)
    return;
  const float dt = Time::deltaTime();
  if (MoveSpeed > 0) {
    // Slowing below 2 after the third gear change gives one change back, so the pitch can climb
    // again when the car picks up speed.
    if (MoveSpeed < 2 && SpeedCount > 2)
      SpeedCount = 2;
    if (SpeedTimer > kGearChangeAt)
      SpeedTimer -= dt;
    if (SpeedTimer <= kGearChangeAt && SpeedCount <= 2) {
      ++SpeedCount;
      SpeedTimer = kGearTimer;
    }
    if (EngineSound->pitch() <= maxPitch) {
      // The pitch rises as SpeedTimer falls: at speed 3 it climbs from 0.7 + 3 / 3.5, about 1.56,
      // to 0.7 + 3 / 1.7, about 2.46, then drops back when the gear change resets the timer.
      CurPitch = minPitch + MoveSpeed / SpeedTimer;
      EngineSound->SetPitch(CurPitch);
    } else {
      EngineSound->SetPitch(maxPitch);
    }
    time = 0;
  } else {
    SpeedCount = 0;
    // CurPitch keeps the last driven pitch, so the fall is linear from there: 1.95 reaches the
    // minimum of 0.7 after 0.5 s.
    time += dt;
    EngineSound->SetPitch(EngineSound->pitch() > minPitch ? CurPitch - kPitchFall * time
                                                          : minPitch);
  }
}

void RaceParticipant::ShowDriving(bool driving) {
  if (EngineSound)
    EngineSound->SetVolume(driving ? kDrivingVolume : kIdleVolume);
  if (!animator)
    return;
  // A disabled animator holds its pose: that is the stopped driving animation.
  animator->SetEnabled(driving);
  if (driving)
    animator->Play(kDriveClip);
}

// Each call covers `factor` of the angle that is left: from 0 towards 90 with 0.1 gives 9 degrees,
// then 8.1 more.
void RaceParticipant::TurnTowards(float degrees, float factor) {
  transform().SetRotation(Quat::Slerp(transform().rotation(), Quat::Euler(0, 0, degrees), factor));
}

void RaceParticipant::UpdateBoost(Vec2 impulse) {
  if (!IsBonus)
    return;
  BonusTimer += Time::deltaTime();
  if (BonusTimer <= kBoostSeconds) {
    if (body)
      body->AddForce(impulse, ForceMode2D::kImpulse);
  } else {
    IsBonus = false;
    BonusTimer = 0;
  }
}

void RaceParticipant::OnTriggerEnter2D(Collider2D& other) {
  if (!IsSMove)
    return;
  if (other.CompareTag(race_tags::kTrack1)) {
    // The lap starts at the first checkpoint, also when a car comes back over it mid-lap.
    TrackCont = 1;
    IsTrack1 = true;
    IsTrack2 = false;
    IsTrack3 = false;
  } else if (other.CompareTag(race_tags::kTrack2)) {
    // The flag keeps a second entry from counting, so TrackCont stays within 0 to 3, as
    // LapTriggers::Of expects when it uses it as an index.
    if (!IsTrack2) {
      IsTrack2 = true;
      ++TrackCont;
    }
  } else if (other.CompareTag(race_tags::kTrack3)) {
    if (!IsTrack3) {
      IsTrack3 = true;
      ++TrackCont;
    }
  } else if (other.CompareTag(race_tags::kFinish)) {
    CrossFinish();
  } else if (other.CompareTag(race_tags::kSpeedUp)) {
    if (SkidSource && PowerUpSound)
      SkidSource->PlayOneShot(PowerUpSound);
    Flash();
    IsBonus = true;
    // A pad hit during a boost starts the 0.2 s again.
    BonusTimer = 0;
  }
}

void RaceParticipant::CrossFinish() {
  // Only a lap with all three checkpoints counts; any crossing starts the lap afresh.
  const bool counted = TrackCont == 3 && IsTrack3;
  if (counted) {
    Haptics::Selection();
    ++Laps;
    ShowLaps();
    if (SkidSource && LapsPlus)
      SkidSource->PlayOneShot(LapsPlus, kLapVolume);
    Flash();
  }
  // Cleared before the controller is told, so that progress read during the report shows the new
  // lap with no checkpoints passed.
  TrackCont = 0;
  IsTrack1 = IsTrack2 = IsTrack3 = false;
  if (!counted || !RGC)
    return;
  // The exact comparison makes a car that drives on after its third lap report no further finish.
  if (Laps == kLapsToWin) {
    RGC->PlayerName = name();
    if (RGC->inTournament()) {
      RGC->AddName(name());
      StopCar();
    }
    RGC->IGameOver();
  } else if ((Laps == 1 || Laps == 2) && RGC->eliminationMode()) {
    RGC->PlayerName = name();
    RGC->CheckPlayer();
  }
}

void RaceParticipant::OnCollisionEnter2D(const Collision2D& collision) {
  if (collision.collider == nullptr || !collision.collider->CompareTag(race_tags::kWheels) ||
      !SkidSource)
    return;
  const ClipPtr& clip = Random::Range(1, 3) == 1 ? WheelColSound : WheelColSound2;
  if (clip)
    SkidSource->PlayOneShot(clip, kBumpVolume);
}

void RaceParticipant::StopCar() {
  IsSMove = false;
  if (body) {
    // Without this the body would roll on with the speed it had.
    body->SetVelocity({0, 0});
    body->SetAngularVelocity(0);
  }
}

void RaceParticipant::Flash() {
  // Two routines would switch the overlay against each other. One stopped while the overlay is on
  // leaves nothing behind, since the new one begins by switching it on.
  if (flash_.running())
    StopCoroutine(flash_);
  flash_ = StartCoroutine(FlashRoutine());
}

Routine RaceParticipant::FlashRoutine() {
  for (int i = 0; i < 2; ++i) {
    if (WhiteBody)
      WhiteBody->SetActive(true);
    co_await WaitForSeconds(kFlashSeconds);
    if (WhiteBody)
      WhiteBody->SetActive(false);
    if (i == 0)
      co_await WaitForSeconds(kFlashSeconds);
  }
}

}  // namespace sg
