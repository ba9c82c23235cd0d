#pragma once

#include <cstdint>
#include <string>

#include "party/framework/party_participant.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/prefab.h"
#include "platform/core/ref.h"
#include "platform/math/color.h"
#include "platform/math/quat.h"
#include "platform/math/vec.h"

namespace sg {

class AudioSource;
class ColorGameController;
class GameObject;
class Joystick;
class PartyMatch;
class Rigidbody2D;
class TargetFinder;

// A color dash player, human or bot (the ghost game's human figures are these too). Every tile
// it walks over takes its fresh paint (`MyColor`, named `BlockName`); touching a colour box
// ("Finish") banks every tile still in its paint (`BlockColor`, named "colorBlock") and scores
// their number; touching a rocket box ("Rocket") launches rockets around it. A rocket's hit
// stuns it for 3 s (`MoveOff`).
//
// A human moves straight along its stick at `MoveSpeed` and turns its local up to the stick. A
// bot (`IsAIPlayer`, or a human under --autopilot) runs at the box its sensor finds, facing it
// with its local x; with no box in sight it wanders: it picks a heading, pushes along it with
// `AiSpeed` and picks another when its ray sees something within 2 units.
//
// Nothing happens once the match is over: no paint, no bank, no box, and a stun that ends
// after the final whistle leaves the player standing.
class ColorPlayer : public PartyParticipant {
 public:
  ColorPlayer();

  static constexpr float kStunTime = 3;
  static constexpr float kWanderSight = 2;  // a wandering bot turns away from anything this near
  static constexpr const char* kStopClip = "PlayerStopAnimation";
  static constexpr const char* kMoveClip = "PlayerMoveAnimation";

  Prefab countPopUp;  // "+N" over the player; its child "Text" shows the number
  Prefab rocket;      // the launch a rocket box gives
  Prefab spark;       // where a box was taken
  float force = 3;    // push when it bumps another player
  float MoveSpeed = 3.6f;
  Quat LastRotation;
  Ref<AudioSource> Source;
  Ref<Rigidbody2D> rb;
  std::string Anim = kStopClip;
  ClipPtr Step1, Step2, GetColor;
  float StepTimer = 0;
  std::string HorizontalAxys, VertivcalAxys;
  Color BlockColor;
  Color MyColor;
  std::string BlockName;
  int i = 0;  // colour index into the scores
  Ref<TargetFinder> CheckTarget;
  Ref<GameObject> Puck;
  float AiSpeed = 5.2f;
  bool IsRotation = false;
  float heading = 0;  // degrees

  // Scene wiring beyond the designed fields.
  Ref<Joystick> stick;                  // the corner's stick (its keys and gamepad included)
  int player = 0;                       // keyboard set and gamepad when there is no stick
  bool autopilot = false;               // a human driven by the bot logic
  Ref<ColorGameController> controller;  // none in the ghost game: no boxes to count
  Ref<PartyMatch> match;
  Ref<GameObject> popUpParent;  // the HUD canvas the "+N" pop-ups live on
  Ref<GameObject> look;         // the drawn body: its nose follows the facing
  uint32_t wanderRayMask = 0;   // what the wander ray sees; 0: every layer

  void MoveOff();
  void MoveOn();

  bool botControlled() const { return IsAIPlayer || autopilot; }
  bool stunned() const { return stunned_; }
  bool moving() const { return moving_; }
  Vec2 Axes() const;

  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  void OnCollisionEnter2D(const Collision2D& collision) override;
  void OnTriggerEnter2D(Collider2D& other) override;

 private:
  void HumanStep(float dt);
  void BotStep(float dt);
  void Wander();
  void Face(float degrees);
  void Footsteps();
  void TakeColorBox(GameObject& box);
  void TakeRocketBox(GameObject& box);
  // Counts the box off, plays its spark and removes it. False when somebody already took it.
  bool ClaimBox(GameObject& box, bool rocketBox);
  int BankTiles();
  void ShowCount(int banked);
  bool matchOver() const;

  bool moving_ = false;
  bool stunned_ = false;
};

}  // namespace sg
