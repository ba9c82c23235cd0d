#pragma once

#include <functional>
#include <string>

#include "party/framework/party_participant.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/prefab.h"
#include "platform/core/ref.h"
#include "platform/math/vec.h"

namespace sg {

class AudioSource;
class Collider2D;
class GameObject;
class HitController;
class Joystick;
class Rigidbody2D;
class TargetFinder;
class Transform;

// A walker of the crossing games (every participant of the chicken crossing, and of the bank
// with `isBankGame` on). It picks up what it touches ("Chikken"), carries one thing at a time on
// its carry point and loses it to a car ("car"), which also knocks it down for 1.5 s.
//
// A human walks where its corner's stick (keys, gamepad, touch) points and turns smoothly towards
// it. A bot (or a human under --autopilot) walks straight for the nearest thing to pick up,
// then for its home, with three feelers ahead for cars: while one sees a car the bot waits if it
// carries something (and, in the bank, also while it is still on its way to a bag).
//
// The facing is drawn by `look`, whose local up is where the walker heads; the body never turns.
class ChikkenPlayer : public PartyParticipant {
 public:
  ChikkenPlayer();

  // Bank mode: the knock-down handler's object, when `HitController` is not set directly.
  Ref<GameObject> HitControllerObject;
  Ref<sg::HitController> HitController;
  bool isBankGame = false;
  Prefab spark;  // bank mode: left where an item was collected
  Ref<GameObject> HomeTransform;
  Ref<GameObject> carried;  // the thing on the carry point
  Prefab Hit;               // left at the carry point on pick-up and on loss
  bool IsHaveChikken = false;
  float force = 3;  // shove when two walkers meet
  float MoveSpeed = 2.6f;
  float LastRotation = 0;   // facing at the last physics step, degrees
  float RotationAngle = 0;  // current heading, degrees
  Ref<AudioSource> Source;
  ClipPtr Step1, Step2, ChickenSound;
  Ref<Rigidbody2D> rb;
  float StepTimer = 0;
  std::string Anim = kStopClip;
  std::string HorizontalAxys, VertivcalAxys;  // names of the stick's axes, for the record
  Ref<TargetFinder> CheckTarget;
  Ref<GameObject> Puck;
  Vec2 targetPosition;
  uint32_t layerMask = 0;  // the feelers' layers: everything but "Ignore Raycast"
  float SensorLenght = 0.65f;
  Vec2 frontSensorPos{0.1f, 0};
  float FrontSideSensorPosition = 0.2f;
  Prefab ChikkenObject;              // what is carried
  Ref<GameObject> ChikkenTransform;  // the carry point
  bool CanMove = false;              // a feeler saw a car in this step

  // Ours: where a human reads its axes, and the look that shows the facing.
  Ref<Joystick> stick;
  int player = 0;          // keyboard set and gamepad of a human
  bool autopilot = false;  // a human driven by the bot logic
  Ref<GameObject> look;
  Ref<GameObject> humanMark;  // hidden on a bot
  // Bank mode: told the collected item's name so its spot is free again.
  std::function<void(const std::string& itemName)> onCollected;

  static constexpr const char* kStopClip = "PlayerStopAnimation";
  static constexpr const char* kMoveClip = "PlayerMoveChikkenAnimation";

  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  void OnCollisionEnter2D(const Collision2D& collision) override;
  void OnTriggerEnter2D(Collider2D& other) override;

  // Bank mode: a car hit the carried bag; it is lost and the walker knocked down.
  void HitMoney();
  // The carried item was placed at a home: the hands are free again.
  void Delivered();

  bool isBot() const { return IsAIPlayer || autopilot; }
  Vec2 heading() const;  // unit vector of RotationAngle

 private:
  void HumanStep();
  void BotStep();
  bool FeelCars(Vec2 at);
  void WalkTowards(Vec2 target, float r1Min, float r1Max);
  void PickUp(GameObject& item);
  void LoseCarried();
  void KnockDown(bool lostItem);
  void Face(float degrees);
  void PlaySteps(float dt);
  Vec2 Axes() const;
  Vec2 Position() const;
};

}  // namespace sg
