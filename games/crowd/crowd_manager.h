#pragma once

#include <string>
#include <vector>

#include "common/result_line.h"
#include "games/crowd/group_data.h"
#include "platform/core/component.h"
#include "platform/core/prefab.h"
#include "platform/core/ref.h"
#include "platform/graphics/material.h"

namespace sg {

class camFollower;
class Follower;
class PlayerController;
class UIManager;

// The crowd match: its groups, the followers it spawns, its three endings and the ranking.
class CrowdManager : public Component {
 public:
  CrowdManager();

  int playerBonusFollowers = 0;
  Prefab followerTemplate;
  Prefab leaderTemplate;
  std::vector<GroupRef> groups;  // index 0: the player's
  Ref<PlayerController> playerController;
  int globalFollowerLimit = 15;
  int startingPeopleCount = 5;
  int leaderCount = 10;
  MaterialPtr followerMaterial;
  Ref<camFollower> cameraFollower;
  MaterialPtr fillMaterial;
  std::string playerNameKey = "帅帅的我";
  std::string bonusKey = "followNum";
  float lastCheckTime = 0;
  std::vector<GroupRef> sortedLiveGroups;
  Ref<UIManager> uiManager;
  Ref<GameObject> followersParent;  // where clones go (the scene root when none)

  static Ref<CrowdManager> instance;
  static bool matchStarted;
  static bool matchEnded;

  static constexpr float kSpawnFirst = 2;
  static constexpr float kSpawnEvery = 0.5f;
  static constexpr float kRankEvery = 1;

  void Awake() override;
  void OnEnable() override;
  void FixedUpdate() override;

  void StartGame();
  void CreateFollowers();
  void StopGameByTimeOut();
  void StopGameByPlayerDead();
  void stopGameByLead();
  std::vector<GroupRef> getFinalRakings() const;

  // The player's leader, or null.
  static GameObject* PlayerLeader();
  // Every follower made this match, in the order they were made.
  const std::vector<Ref<Follower>>& followers() const { return followers_; }
  void AddFollower(Follower& follower);
  // The match's outcome in the final table's order; equal counts share a place.
  std::vector<ResultEntry> Outcome() const;

 private:
  enum class Ending { kTable, kKilled };
  void End(Ending ending);
  int playingGroups() const;
  std::vector<Ref<Follower>> followers_;
};

}  // namespace sg
