#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "party/framework/match_result.h"
#include "party/framework/party_slots.h"
#include "platform/core/component.h"
#include "platform/core/prefab.h"
#include "platform/core/ref.h"

namespace sg {

class GameObject;
class PartyMatch;

// The tank battle's controller, on "Main Camera" after its PartyMatch. The match does the
// common lifecycle (set-up by the slot table, the start at 1.2 s, the end when one tank or none
// is left, the result screen, tournament points by destruction order, tanks destroyed in the same
// frame sharing the better place). This class adds the bonus plane and the battle's time limit.
//
// The plane first comes 4 to 7 s into the match, then every 13 to 18 s, from one of the two
// `PlaneStartPos` points.
//
// A battle has no clock, but tanks that never meet (idle players, bots circling apart) must not
// hold it open for ever: after `MatchLimit` seconds of play the tanks still standing share first
// place and the draw banner shows.
class TankGameController : public Component {
 public:
  TankGameController();

  Ref<PartyMatch> match;
  Prefab Plane;
  std::array<Ref<GameObject>, 2> PlaneStartPos;
  float BonusTimer = 0;
  float RandomTimer = 0;
  float MatchLimit = 150;

  void Awake() override;
  void Start() override;
  void Update() override;

  // A tank has been destroyed (once per tank).
  void AddName(std::string_view name);
  float playTime() const { return playTime_; }

  // The result at the time limit: every survivor shares first place (no winner banner, the
  // draw), the others are placed by destruction order as in any battle.
  static MatchResult LimitResult(const SlotTable& slots,
                                 const std::vector<std::vector<int>>& dropOutGroups,
                                 const std::vector<int>& survivors);

 private:
  void FlyPlane(float dt);
  void EndAtLimit();

  float playTime_ = 0;
  std::vector<std::vector<int>> groups_;
  uint64_t lastFrame_ = 0;
};

}  // namespace sg
