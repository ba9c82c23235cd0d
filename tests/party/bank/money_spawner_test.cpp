// The money spawner on its own: a bag is counted only once it lies in the street, so a street
// with fewer free points than bags never counts bags that are not there; a taken bag frees its
// point and leaves the count once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "party/minigames/bank/money_spawner.h"
#include "party/minigames/bank/scenes/bank_prefabs.h"
#include "platform/core/game_object.h"
#include "support/engine_fixture.h"

namespace sg::testing {
namespace {

class MoneySpawnerTest : public EngineFixture {
 protected:
  MoneySpawner* Spawner(int points) {
    auto* spawner = GameObject::Create("Main Camera")->AddComponent<MoneySpawner>();
    spawner->MoneyBox = bank_scene::MoneyBoxPrefab();
    for (int i = 0; i < points; ++i) {
      GameObject* p = GameObject::Create("Point" + std::to_string(i));
      p->transform().SetPosition({float(i), 0, 0});
      spawner->SpawnPoints.emplace_back(p);
    }
    return spawner;
  }
  int Bags() { return int(GameObject::FindGameObjectsWithTag("Chikken").size()); }
};

TEST_F(MoneySpawnerTest, ABagIsCountedOnlyWhenItIsPlaced) {
  MoneySpawner* money = Spawner(2);
  RunSeconds(3);
  EXPECT_EQ(Bags(), 2);
  EXPECT_EQ(money->SpawnCount, 2) << "no point free, nothing counted";
  EXPECT_TRUE(money->Points.empty());

  // A taken bag frees its point and leaves the count once, however often it is reported.
  money->Collected("Point0");
  money->Collected("Point0");
  EXPECT_EQ(money->SpawnCount, 1);
  ASSERT_EQ(money->Points.size(), 1u);
  EXPECT_EQ(money->Points.front()->name(), "Point0");
  RunSeconds(0.8);
  EXPECT_EQ(money->SpawnCount, 2);
  EXPECT_EQ(money->PointName, "Point0");
  EXPECT_TRUE(money->Points.empty());
}

}  // namespace
}  // namespace sg::testing
