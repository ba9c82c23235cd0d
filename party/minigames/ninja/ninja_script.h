#pragma once

#include <string>
#include <vector>

#include "party/framework/party_participant.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/prefab.h"
#include "platform/core/ref.h"
#include "platform/math/vec.h"

namespace sg {

class AudioSource;
class GameObject;
class Joystick;
class NinjaGameController;
class Rigidbody;
class TargetFinder3D;
namespace figure {
class Ragdoll;
}

// A ninja (every participant): the shared figure as a ragdoll locked to the side plane, steered
// by pushing its head. It floats weightless until it wakes: a bot when the match lets it move,
// a human at the first stick input with both axes off zero (a diagonal); a human cannot push
// before that. Its parts take the hits (PartScript); at 0 health it bursts and is out.
//
// Bots (and humans under --autopilot) push their head towards the nearest part of another
// ninja their sensor finds: (target − head) normalised × MoveSpeed. While the sensor has found
// nothing they push in a random direction that changes every 1 to 2 s.
class NinjaScript : public PartyParticipant {
 public:
  bool UseGravity = false;  // a bot's gravity has been switched on
  Ref<TargetFinder3D> CheckTarget;
  Ref<GameObject> Puck;  // the bot's current target
  Vec3 targetPosition;
  ClipPtr Punch1, Punch2, WHOOSH1, WHOOSH2;
  Ref<AudioSource> Source;
  float MoveSpeed = 400;  // newtons per unit of stick (or of direction, for a bot)
  Ref<Joystick> stick;    // the corner's stick (keys, gamepad and touch)
  bool autopilot = false;
  Ref<GameObject> Head;
  Ref<Rigidbody> rb;  // the head's body, once limp
  std::vector<Ref<Rigidbody>> rbArray;
  bool isReady = false;  // a human has woken
  float Health = 100;
  std::vector<Ref<GameObject>> WeaponObject;
  std::string MyTag;            // "RedTeam" .. "YellowTeam"
  Ref<GameObject> HealthBar;    // scaled along x with the health
  Prefab burst;                 // left behind when the ninja is out
  Ref<GameObject> TorsoObject;  // where the burst starts
  float min = -5, max = 5;      // range of a bot's random push components
  Vec3 RandomVector;
  float NeedTime = 0;         // s until a bot's next random push
  float ChangeDirection = 0;  // s since its last one
  Ref<figure::Ragdoll> ragdoll;
  Ref<NinjaGameController> controller;
  float bodyDrag = 1.2f;  // each part's drag once limp: a push settles instead of speeding up

  void Start() override;
  void Update() override;
  void FixedUpdate() override;

  // A hit took `damage` off: the sound and the health bar follow.
  void TakeHit(float damage);
  // Out at once (the time limit's weakest): the same burst and report as at 0 health.
  void KnockOut();

  bool isBot() const { return IsAIPlayer || autopilot; }
  bool knockedOut() const { return out_; }
  bool awake() const { return UseGravity || isReady; }

 private:
  void WakeUp();
  void BotStep(float dt);
  void DrawRandomPush();
  void ShowHealth();
  void Die();

  bool out_ = false;
};

}  // namespace sg
