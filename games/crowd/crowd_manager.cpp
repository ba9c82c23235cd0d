#include "games/crowd/crowd_manager.h"

#include <algorithm>
#include <string>

#include "games/crowd/cam_follower.h"
#include "games/crowd/crowd_rules.h"
#include "games/crowd/follower.h"
#include "games/crowd/indicator.h"
#include "games/crowd/leader.h"
#include "games/crowd/player_controller.h"
#include "games/crowd/random_name.h"
#include "games/crowd/ui_manager.h"
#include "games/crowd/waypoint_registry.h"
#include "platform/core/game_object.h"
#include "platform/prefs/pref_store.h"
#include "platform/random/random.h"
#include "platform/time/time.h"
#include "shell/scene_names.h"

namespace sg {

Ref<CrowdManager> CrowdManager::instance;
bool CrowdManager::matchStarted = false;
bool CrowdManager::matchEnded = false;

CrowdManager::CrowdManager() {
  Expose("CreateFollowers", [this] { CreateFollowers(); });
  Expose("StartGame", [this] { StartGame(); });
}

void CrowdManager::Awake() {
  RandomName::LoadPlayerNameText();
  // A visit that came from the hub (not through the restart or back buttons) starts its count
  // afresh too; a total carried over would keep the new city empty.
  Follower::TotalFollowersCount = 0;
}

void CrowdManager::OnEnable() {
  matchEnded = false;
  matchStarted = false;
  instance = this;
  Follower::freeMaterial = followerMaterial;
  PlayerController::killedBy.clear();
  if (!groups.empty() && groups[0] && groups[0]->groupLeader) {
    playerController = groups[0]->groupLeader->GetComponent<PlayerController>();
    if (playerController)
      playerController->SetUp();
  }
  if (cameraFollower)
    cameraFollower->SetEnabled(true);
}

int CrowdManager::playingGroups() const {
  return std::min(leaderCount, int(groups.size()));
}

GameObject* CrowdManager::PlayerLeader() {
  if (!instance || instance->groups.empty() || !instance->groups[0])
    return nullptr;
  return instance->groups[0]->groupLeader.get();
}

void CrowdManager::StartGame() {
  if (matchStarted || groups.empty() || !groups[0])
    return;
  const GroupRef& player = groups[0];
  GameObject* parent = followersParent.get();
  // 1. The player's bonus followers, inside its leader: they join through the contact rule.
  const int bonus = playerBonusFollowers + PlayerPrefs::GetInt(bonusKey, 0);
  if (player->groupLeader && followerTemplate) {
    const Transform& at = player->groupLeader->transform();
    for (int i = 0; i < bonus; ++i)
      followerTemplate.Instantiate(at.position(), at.rotation(), parent);
  }
  matchEnded = false;
  const int n = playingGroups();
  // 3. The player wears one of the computer groups' skins; that group takes the fill colour.
  for (int i = 1; i < n; ++i) {
    if (groups[size_t(i)] && groups[size_t(i)]->leaderMaterial == player->leaderMaterial &&
        fillMaterial)
      groups[size_t(i)]->leaderMaterial = fillMaterial;
  }
  // 4. The computer leaders, at random waypoints, with a drawn name unless it is taken.
  for (int i = 1; i < n; ++i) {
    const GroupRef& group = groups[size_t(i)];
    if (!group || !leaderTemplate)
      continue;
    GameObject* node = WaypointRegistry::RandomNode();
    const Vec3 at = node != nullptr ? node->transform().position() : Vec3{};
    const Quat turn = node != nullptr ? node->transform().rotation() : Quat::Identity();
    GameObject* clone = leaderTemplate.Instantiate(at, turn, parent);
    group->groupLeader = clone;
    const std::string name = RandomName::getRandomName();
    const bool taken = std::any_of(groups.begin(), groups.begin() + i,
                                   [&](const GroupRef& g) { return g && g->LeaderName == name; });
    if (!taken && !name.empty())
      group->LeaderName = name;
    if (auto* leader = clone->GetComponent<Leader>())
      leader->data = group;
    clone->SetName("Leader " + std::to_string(group->groupId));
  }
  // 5. Shuffle the computer groups' colours.
  for (int i = 1; i < n; ++i) {
    const int r = Random::Range(1, n);
    std::swap(groups[size_t(i)]->leaderMaterial, groups[size_t(r)]->leaderMaterial);
  }
  // 6. Markers in scene order: group i takes the i-th; the player's is set up by startPlayer.
  const std::vector<Indicator*> markers = GameObject::FindObjectsOfType<Indicator>();
  for (int i = 0; i < n && i < int(markers.size()); ++i) {
    groups[size_t(i)]->indicatorInstance = markers[size_t(i)];
    if (i > 0)
      markers[size_t(i)]->setUpIndicator(groups[size_t(i)]);
  }
  // 7, 8. Two spawners, so up to two followers every half second; the first people at once.
  InvokeRepeating("CreateFollowers", kSpawnFirst, kSpawnEvery);
  InvokeRepeating("CreateFollowers", kSpawnFirst, kSpawnEvery);
  for (int i = 0; i < startingPeopleCount; ++i)
    CreateFollowers();
  if (playerController)
    playerController->startPlayer();
  lastCheckTime = Time::time();
  matchStarted = true;
}

void CrowdManager::CreateFollowers() {
  if (!crowd_rules::MaySpawn(globalFollowerLimit, Follower::TotalFollowersCount))
    return;
  GameObject* node = WaypointRegistry::RandomNode();
  if (node == nullptr || !followerTemplate)
    return;
  followerTemplate.Instantiate(node->transform().position(), node->transform().rotation(),
                               followersParent.get());
}

void CrowdManager::FixedUpdate() {
  if (!matchStarted || matchEnded || Time::time() - lastCheckTime <= kRankEvery)
    return;
  lastCheckTime = Time::time();
  sortedLiveGroups = crowd_rules::LiveRankings(
      std::vector<GroupRef>(groups.begin(), groups.begin() + playingGroups()));
  if (sortedLiveGroups.size() == 1)
    stopGameByLead();
}

void CrowdManager::AddFollower(Follower& follower) {
  followers_.emplace_back(&follower);
}

std::vector<GroupRef> CrowdManager::getFinalRakings() const {
  return crowd_rules::FinalRankings(
      std::vector<GroupRef>(groups.begin(), groups.begin() + playingGroups()));
}

void CrowdManager::StopGameByTimeOut() {
  End(Ending::kTable);
}
void CrowdManager::stopGameByLead() {
  End(Ending::kTable);
}
void CrowdManager::StopGameByPlayerDead() {
  End(Ending::kKilled);
}

void CrowdManager::End(Ending ending) {
  // Two endings can fall in one step (the clock runs out as the player is caught): the first
  // one ends the match, the others find it over.
  if (matchEnded)
    return;
  if (playerController)
    playerController->stopPlayer();
  matchEnded = true;
  matchStarted = false;
  if (uiManager) {
    if (ending == Ending::kTable)
      uiManager->TimeOut();
    else
      uiManager->KilledBy();
  }
  WriteResultLine(scenes::kCrowd, Outcome());
}

std::vector<ResultEntry> CrowdManager::Outcome() const {
  std::vector<ResultEntry> entries;
  for (const GroupRef& group : getFinalRakings()) {
    ResultEntry entry;
    entry.name = group->LeaderName;
    entry.score = group->GroupCount;
    entry.place = entries.empty() || entries.back().score != group->GroupCount
                      ? int(entries.size()) + 1
                      : entries.back().place;
    entries.push_back(entry);
  }
  return entries;
}

}  // namespace sg
