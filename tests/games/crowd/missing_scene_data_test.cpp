#include <gtest/gtest.h>

#include <memory>

#include "games/crowd/crowd_manager.h"
#include "games/crowd/follower.h"
#include "games/crowd/scenes/person_builder.h"
#include "platform/core/game_object.h"
#include "support/engine_fixture.h"

namespace sg {
namespace {

// A crowd scene missing its data: no player leader, no waypoints, no markers, one group short
// of the leader count. Each step that needs what is missing is skipped; the match still runs
// and ends by the last-group rule.
void BuildBareScene(bool withTemplates) {
  auto* manager = GameObject::Create("GameManager")->AddComponent<CrowdManager>();
  manager->leaderCount = 10;
  for (int i = 0; i < 3; ++i) {
    auto group = std::make_shared<GroupData>();
    group->groupId = i;
    group->GroupCount = 0;
    group->LeaderName = "G" + std::to_string(i);
    group->leaderMaterial = Material::Create("G", Color::White());
    manager->groups.push_back(group);
  }
  if (withTemplates) {
    const MaterialPtr look = Material::Create("Free", Color::White());
    manager->followerTemplate = crowd_scene::FollowerPrefab(look);
    manager->leaderTemplate = crowd_scene::LeaderPrefab(look);
  }
}

class CrowdMissingDataTest : public testing::EngineFixture {
 protected:
  CrowdMissingDataTest()
      : EngineFixture({{"Bare", [] { BuildBareScene(false); }},
                       {"BareWithTemplates", [] { BuildBareScene(true); }}}) {}
};

TEST_F(CrowdMissingDataTest, EachStepThatNeedsMissingDataIsSkipped) {
  for (const char* scene : {"Bare", "BareWithTemplates"}) {
    engine().LoadSceneNow(engine().BuildIndexOf(scene));
    Frame();
    CrowdManager& manager = *CrowdManager::instance;
    EXPECT_EQ(CrowdManager::PlayerLeader(), nullptr) << scene;
    manager.StartGame();
    EXPECT_TRUE(CrowdManager::matchStarted) << scene;
    RunSeconds(3);
    // No waypoint to stand on: no follower appears.
    EXPECT_EQ(Follower::TotalFollowersCount, 0) << scene;
    for (size_t i = 1; i < manager.groups.size(); ++i)
      EXPECT_EQ(manager.groups[i]->indicatorInstance.get(), nullptr) << scene;
    manager.StopGameByTimeOut();
    EXPECT_TRUE(CrowdManager::matchEnded) << scene;
    EXPECT_EQ(manager.Outcome().size(), 3u) << scene;
  }
}

}  // namespace
}  // namespace sg
