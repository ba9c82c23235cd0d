// A box that goes by itself: after its lifetime it leaves its puff, tells its placer once and is
// removed; a box taken before its time (removed by the taker, even in the very frame it was due)
// neither puffs nor tells.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "party/minigames/common/box_life_time.h"
#include "platform/core/game_object.h"
#include "support/engine_fixture.h"

namespace sg {
namespace {

class BoxLifeTimeTest : public testing::EngineFixture {
 protected:
  BoxLifeTime* Box(const std::string& name, float life, bool rocket = false) {
    GameObject* box = GameObject::Create(name);
    box->transform().SetPosition({2, 3, 0});
    auto* timer = box->AddComponent<BoxLifeTime>();
    timer->LifeTime = life;
    timer->isRocketBox = rocket;
    timer->StarObject = Prefab("Puff", [this](GameObject&) { ++puffs; });
    timer->onExpired = [this](const BoxLifeTime& gone) {
      heard.push_back(gone.gameObject().name() + (gone.isRocketBox ? " rocket" : ""));
    };
    return timer;
  }
  std::vector<std::string> heard;
  int puffs = 0;
};

TEST_F(BoxLifeTimeTest, ItGoesAfterItsLifeTimeWithAPuffAndTellsItsPlacerOnce) {
  Box("Spawn4", 1.0f, /*rocket=*/true);
  Frame();
  RunSeconds(0.9);
  EXPECT_TRUE(heard.empty());
  EXPECT_NE(GameObject::Find("Spawn4"), nullptr);
  RunSeconds(0.2);
  EXPECT_EQ(heard, std::vector<std::string>{"Spawn4 rocket"});
  EXPECT_EQ(puffs, 1);
  GameObject* puff = GameObject::Find("Puff(Clone)");
  ASSERT_NE(puff, nullptr);
  EXPECT_EQ(puff->transform().position(), (Vec3{2, 3, 0})) << "where the box stood";
  EXPECT_EQ(GameObject::Find("Spawn4"), nullptr);
  RunSeconds(2);
  EXPECT_EQ(heard.size(), 1u);
}

TEST_F(BoxLifeTimeTest, ABoxTakenBeforeItsTimeNeitherPuffsNorTells) {
  BoxLifeTime* taken = Box("Spawn1", 1.0f);
  Frame();
  RunSeconds(0.5);
  Destroy(&taken->gameObject());
  RunSeconds(2);
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(puffs, 0);

  // Taken in the very frame it falls due: the taker has it.
  BoxLifeTime* due = Box("Spawn2", 1.0f);
  Frame();
  Destroy(&due->gameObject());
  due->Expire();
  Frame();
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(puffs, 0);
}

}  // namespace
}  // namespace sg
