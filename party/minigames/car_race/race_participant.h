#pragma once

#include "party/framework/party_participant.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/ref.h"
#include "platform/math/quat.h"
#include "platform/math/vec.h"
#include "platform/time/routine.h"

namespace sg {

class Animator;
class AudioSource;
class Collider2D;
class GameObject;
class RaceGameController;
class Rigidbody2D;

// What human and bot cars share: laps and checkpoints, the speed-up boost, the white flash, the
// engine sound and the bump sounds. `RaceCar` (human) and `AIcarScript` (bot) add the driving.
//
// A car's object is named after its colour ("PlayerRed"...) and tagged "Player"; it carries the
// body. Its solid collider sits on a child tagged "Wheels", which is how other cars see it (feeler
// rays, bump sounds, stuck detection). Track triggers are told apart by tag: "Track1", "Track2",
// "Track3" (checkpoints), "Finish" and "SpeedUp".
class RaceParticipant : public PartyParticipant {
 public:
  Ref<RaceGameController> RGC;

  // Lap progress: laps done, checkpoints passed in this lap and which.
  int Laps = 0;
  int TrackCont = 0;
  bool IsTrack1 = false, IsTrack2 = false, IsTrack3 = false;

  float speed = 5;       // driving force factor
  float MoveSpeed = 0;   // length of the velocity at the last physics step
  Quat LastRotation;     // rotation at the last physics step
  bool IsBonus = false;  // speed-up boost running
  float BonusTimer = 0;
  Ref<GameObject> WhiteBody;  // white overlay for the flash

  // Engine sound: its pitch climbs with speed through three gear changes.
  Ref<AudioSource> EngineSound;
  float minPitch = 0.7f;
  float maxPitch = 3;
  float pitchModifier = 3 - 0.7f;
  float CurPitch = 0;
  float time = 0;  // seconds the car has been standing still (the pitch falls meanwhile)
  int SpeedCount = 0;
  float SpeedTimer = 3.5f;

  Ref<AudioSource> SkidSource;
  ClipPtr WheelColSound, WheelColSound2, LapsPlus, PowerUpSound;

  Ref<Rigidbody2D> body;
  Ref<Collider2D> wheels;  // the solid collider on the "Wheels" child
  Ref<Animator> animator;

  void Awake() override;
  void OnTriggerEnter2D(Collider2D& other) override;
  void OnCollisionEnter2D(const Collision2D& collision) override;

  // WhiteBody on for 0.15 s, off 0.15 s, on 0.15 s, off.
  void Flash();
  // Stops the car where it is (a finished car in a tournament).
  void StopCar();

  static constexpr int kLapsToWin = 3;
  static constexpr float kSpeedCap = 3;  // no drive force above this speed
  static constexpr char kDriveClip[] = "RaceCarAnimation";

 protected:
  // Every frame.
  void UpdateEngineSound();
  // Engine volume and the driving animation.
  void ShowDriving(bool driving);
  // Turns the car by spherical interpolation towards `degrees` about the screen axis.
  void TurnTowards(float degrees, float factor);
  // While the boost runs (its first 0.2 s): `impulse` every frame.
  void UpdateBoost(Vec2 impulse);
  // The human car's lap label.
  virtual void ShowLaps() {}

 private:
  void CrossFinish();
  Routine FlashRoutine();

  RoutineHandle flash_;
};

}  // namespace sg
