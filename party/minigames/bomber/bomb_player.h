#pragma once

#include <string>

#include "party/framework/party_participant.h"
#include "platform/core/prefab.h"
#include "platform/core/ref.h"
#include "platform/math/vec.h"

namespace sg {

class BombGameController;
class GameObject;
class Joystick;
class Rigidbody2D;

// A bomber (every participant). A human walks where its corner's stick (keys, gamepad, touch)
// points; a bot (or a human under --autopilot) pushes itself towards the nearest tile no marker
// threatens and stops on it. An explosion ("Box") that touches it knocks it out: its out effect
// stays, its name goes to the controller and it is removed.
class BombPlayer : public PartyParticipant {
 public:
  BombPlayer();

  Prefab outEffect;
  float MoveSpeed = 4.0f;  // a human's walking speed
  float speed = 5.0f;      // a bot's push force
  float LastRotation = 0;  // facing kept while idle, degrees
  float RotationAngle = 0;
  Ref<Rigidbody2D> rb;
  float StepTimer = 0;
  std::string Anim;  // "PlayerStopAnimation" or "PlayerMoveAnimation"
  Ref<Joystick> stick;
  int player = 0;          // keyboard set and gamepad of a human
  bool autopilot = false;  // a human driven by the bot logic
  Vec2 targetPosition;
  bool IsRotation = false;
  bool CanMove = false;
  Ref<BombGameController> controller;
  Ref<GameObject> humanMark;  // the star a human carries; hidden on a bot
  Ref<GameObject> look;       // the drawn body, turned to the facing (the physics body never turns)

  static constexpr const char* kStopClip = "PlayerStopAnimation";
  static constexpr const char* kMoveClip = "PlayerMoveAnimation";
  static constexpr float kMoveDelay = 0.6f;  // a stopped bot moves again this much later
  static constexpr float kArrive = 0.29f;
  static constexpr float kNear = 0.3f;

  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  void OnTriggerEnter2D(Collider2D& other) override;

  bool isBot() const { return IsAIPlayer || autopilot; }
  bool knockedOut() const { return out_; }

 private:
  void HumanStep();
  void BotStep();
  void Face(float degrees);
  Vec2 Axes() const;

  bool out_ = false;
  Vec2 tieBias_;  // a bot's own way of breaking exact ties between tiles
};

}  // namespace sg
