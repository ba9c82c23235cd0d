#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/prefab.h"
#include "platform/core/ref.h"
#include "platform/math/vec.h"
#include "platform/time/routine.h"

namespace sg {

// The arena's camera: it brings in the player's character (the template of the chosen
// character), counts the bots once they stand, eases after the player from a fixed height, and
// loads the podium once every counted bot is out.
class WCameraFollow : public Component {
 public:
  static constexpr float kCountAfter = 0.8f;  // seconds before the bots are counted
  static constexpr float kCatchUp = 0.05f;    // of the way, every physics step
  static constexpr float kGrowthBackOff = 1.05f;

  static Ref<WCameraFollow> instance;
  static float newxoffset, newyoffset, newzoffset;

  Ref<GameObject> FollowedObject;
  float Yoffset = 14, Zoffset = -12, Xoffset = 0;
  Ref<GameObject> SizeUp;
  std::vector<Prefab> chars;  // char1 .. char6
  Vec3 playerStart{};         // where the chosen character comes in, facing the middle
  float playerYaw = 0;
  int PlayersAmount = 0;
  bool StartLookingForGameEnd = false;
  Ref<GameObject> Continuebutton;

  void Awake() override;
  void OnDestroy() override;
  void Start() override;
  void FixedUpdate() override;

  // The player grew: the camera backs off a little and the size-up picture flashes.
  void PlayerGrew();
  void DoSize();

 private:
  Routine CountBots();
  Routine Flash();
  RoutineHandle flash_;
  bool loading_ = false;
  bool restScaleKnown_ = false;
  Vec3 restScale_{1, 1, 1};
};

}  // namespace sg
