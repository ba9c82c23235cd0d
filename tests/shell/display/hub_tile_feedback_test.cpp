#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/build_list/build_list.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/pointer_handler.h"
#include "support/engine_fixture.h"

namespace sg {
namespace {

class HubTileFeedbackTest : public testing::EngineFixture {
 protected:
  HubTileFeedbackTest() : EngineFixture(AppBuildList()) {}
  GameObject* Tile(const std::string& name) {
    for (Button* b : GameObject::FindObjectsOfType<Button>()) {
      if (b->gameObject().name() == name)
        return &b->gameObject();
    }
    return nullptr;
  }
};

// On both hub layouts the Games tile breathes on its own and the other tiles shrink under the
// pointer and come back when it leaves.
TEST_F(HubTileFeedbackTest, TheGamesTilePulsesAndTheOthersShrinkWhilePressed) {
  for (const char* hub : {"GameMain", "GameMain1"}) {
    SCOPED_TRACE(hub);
    engine().LoadSceneNow(engine().BuildIndexOf(hub));
    Frame();
    GameObject* games = Tile("Games");
    ASSERT_NE(games, nullptr);
    std::set<int> scales;
    for (int i = 0; i < 30; ++i) {
      Frame();
      scales.insert(int(games->transform().localScale().x * 100 + 0.5f));
    }
    EXPECT_GT(scales.size(), 5u) << "the Games tile does not pulse";
    EXPECT_GE(*scales.begin(), 88);  // between 0.9 and 1, one step of overshoot at most
    EXPECT_LE(*scales.rbegin(), 101);

    GameObject* human = Tile("Human");
    ASSERT_NE(human, nullptr);
    PointerHandler* feedback = nullptr;
    for (PointerHandler* h : human->GetComponents<PointerHandler>()) {
      if (dynamic_cast<Button*>(h) == nullptr)
        feedback = h;
    }
    ASSERT_NE(feedback, nullptr) << "no press feedback on the Human tile";
    feedback->OnPointerEnter({});
    EXPECT_FLOAT_EQ(human->transform().localScale().x, 0.9f);
    feedback->OnPointerExit({});
    EXPECT_FLOAT_EQ(human->transform().localScale().x, 1.0f);
  }
}

}  // namespace
}  // namespace sg
