/*
 * Checks which scene becomes active after a random or a direct level load, against eight empty
 * scenes that differ only in index.
 */
#include "shell/level_loader.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/core/game_object.h"
#include "platform/prefs/pref_store.h"
#include "support/engine_fixture.h"

namespace sg {
namespace {

std::vector<SceneDefinition> Scenes() {
  std::vector<SceneDefinition> list;
  for (int i = 0; i < 8; ++i)
    list.push_back({"scene" + std::to_string(i), nullptr});
  return list;
}

class LevelLoaderTest : public testing::EngineFixture {
 protected:
  LevelLoaderTest() : EngineFixture(Scenes()) {}
};

TEST_F(LevelLoaderTest, RandomLevelStaysBelowTheSmallerOfNextLevelAndFive) {
  struct Case {
    int nextLevel;
    std::set<int> allowed;
  };
  // A next level of 4 allows 1 to 3, while 9 is capped by five and allows 1 to 4, although scenes
  // 5 to 7 exist too.
  const Case cases[] = {{-1, {1}}, {2, {1}}, {4, {1, 2, 3}}, {9, {1, 2, 3, 4}}};
  for (const Case& c : cases) {
    PlayerPrefs::SetInt("Next Level", c.nextLevel);
    std::set<int> seen;
    // The sets must be equal, so each allowed scene has to turn up at least once; sixty draws make
    // a miss very unlikely.
    for (int i = 0; i < 60; ++i) {
      engine().LoadSceneNow(0);
      GameObject::Create("loader")->AddComponent<RandomLevel>()->LoadRandomLevel();
      Frame();
      seen.insert(SceneManager::activeSceneIndex());
    }
    EXPECT_EQ(seen, c.allowed) << c.nextLevel;
  }
}

TEST_F(LevelLoaderTest, LevelLoaderReloadsTheFirstSceneOrLoadsAnIndex) {
  engine().LoadSceneNow(3);
  auto* loader = GameObject::Create("loader")->AddComponent<LevelLoader>();
  // The operation is called by name with its argument as text.
  loader->CallOperation("LoadLevel", "5");
  Frame();
  EXPECT_EQ(SceneManager::activeSceneIndex(), 5);
  GameObject::Create("loader")->AddComponent<LevelLoader>()->Reload();
  Frame();
  EXPECT_EQ(SceneManager::activeSceneIndex(), 0);
}

}  // namespace
}  // namespace sg
