#pragma once

#include <array>
#include <string>

#include "party/framework/party_participant.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/prefab.h"
#include "platform/core/ref.h"
#include "platform/math/quat.h"

namespace sg {

class Animator;
class AudioSource;
class Joystick;
class LineRenderer;
class TargetFinder;

// One slingshot cannon on the shore. A human aims by pulling the stick back (the cannon turns
// away from the stick, as a sling is drawn) and fires by letting go; a new ball lies in the sling
// 2 s after a shot. A bot (`IsAIPlayer`) turns towards the nearest ship its sensor finds, pulls
// when its ray meets something 5.5 to 7.5 away and fires once it is 5.5 or nearer; it does not
// look at the ship's colour.
//
// The ball leaves from `Balltransform` along that point's local x: for a human cannon that is
// the cannon's local y (the way a drawn sling points), for a bot cannon its local x. Once the
// match has stopped the cannon (`IsSMove` off) a drawn sling is not fired.
class SeaBattlePlayer : public PartyParticipant {
 public:
  Prefab CannonBall;
  Ref<GameObject> Balltransform;  // its transform: where a ball is placed, with its rotation
  Ref<LineRenderer> LeftLine, RightLine;
  std::string BolletName;                         // the colour's ship name, given to every ball
  std::array<Ref<GameObject>, 4> LineTransforms;  // band ends: left [0]-[2], right [1]-[3]
  Quat LastRotation = Quat::Identity();
  std::string HorizontalAxys, VertivcalAxys;
  Ref<Joystick> stick;  // the human's corner stick (its axes by those names)
  Ref<Animator> Anim;
  Ref<AudioSource> Source;
  ClipPtr RopeSound, ShootSound1, ShootSound2, ReloadSound;
  float ReloadTimer = 0;
  bool IsReady = false;
  bool isShoot = true;
  bool isFire = false;
  Ref<GameObject> FakeBall;
  Ref<TargetFinder> CheckTarget;
  Ref<GameObject> Puck;
  bool botCannon = false;  // a bot's own cannon (its animations and its first ball after reload)

  void Start() override;
  void FixedUpdate() override;
  void Update() override;

  static constexpr float kReloadSeconds = 2;
  static constexpr float kPullFrom = 5.5f, kPullTo = 7.5f;  // a bot's ray distances

 private:
  void Reload();
  void HumanAim();
  void BotAim();
  void Pull();
  void Fire();
  Vec2 stickAxes() const;
  // The angle between the cannon's local x and the way its balls leave.
  float aimOffset() const;
  void Play(const ClipPtr& clip);
};

}  // namespace sg
