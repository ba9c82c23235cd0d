// The frame phases keep lists of the components that take part; these tests change the lists
// while a pass runs and between passes, where a kept list could go stale.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "support/engine_fixture.h"

namespace sg {
namespace {

std::vector<std::string> g_updates;

// Logs its Update and runs an optional action from inside it.
class Step : public Component {
 public:
  explicit Step(std::string id) : id_(std::move(id)) {}
  void Update() override {
    g_updates.push_back(id_);
    if (action) {
      auto run = std::move(action);
      action = nullptr;
      run();
    }
  }
  std::function<void()> action;

 private:
  std::string id_;
};

class PhaseListTest : public testing::EngineFixture {
 protected:
  void SetUp() override { Rebuild(); }
  // Four started components, "a" to "d", on four root objects.
  void Rebuild() {
    const std::vector<Transform*> roots = engine().world().roots();
    for (Transform* root : roots)
      DestroyImmediate(&root->gameObject());
    steps.clear();
    for (const char* id : {"a", "b", "c", "d"})
      steps.push_back(GameObject::Create(id)->AddComponent<Step>(id));
    Frame();  // started
    g_updates.clear();
  }
  std::vector<std::string> OneFrame() {
    g_updates.clear();
    Frame();
    return g_updates;
  }
  std::vector<Step*> steps;
};

using Updates = std::vector<std::string>;

// What runs in the frame where "b" acts from its Update, and in the frame after.
TEST_F(PhaseListTest, ChangesMadeDuringAPassTakeEffectByPlace) {
  struct Case {
    const char* what;
    std::function<void(std::vector<Step*>&)> act;
    Updates sameFrame;
    Updates nextFrame;
  };
  const Case cases[] = {
      {"disables a later one",
       [](auto& s) { s[2]->SetEnabled(false); },
       {"a", "b", "d"},
       {"a", "b", "d"}},
      {"destroys a later one",
       [](auto& s) { Destroy(&s[3]->gameObject()); },
       {"a", "b", "c"},
       {"a", "b", "c"}},
      {"destroys itself", [](auto& s) { Destroy(s[1]); }, {"a", "b", "c", "d"}, {"a", "c", "d"}},
      {"deactivates an earlier one",
       [](auto& s) { s[0]->gameObject().SetActive(false); },
       {"a", "b", "c", "d"},
       {"b", "c", "d"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rebuild();
    steps[1]->action = [&] { c.act(steps); };
    EXPECT_EQ(OneFrame(), c.sameFrame);
    EXPECT_EQ(OneFrame(), c.nextFrame);
  }
}

// A started component enabled again during the pass runs in that pass when its place is still
// ahead, and from the next frame on when the pass has gone past it.
TEST_F(PhaseListTest, AComponentEnabledDuringThePassRunsWhereItsPlaceIs) {
  steps[0]->SetEnabled(false);
  steps[3]->SetEnabled(false);
  EXPECT_EQ(OneFrame(), (Updates{"b", "c"}));
  steps[1]->action = [&] {
    steps[0]->SetEnabled(true);  // behind: next frame
    steps[3]->SetEnabled(true);  // ahead: this frame
  };
  EXPECT_EQ(OneFrame(), (Updates{"b", "c", "d"}));
  EXPECT_EQ(OneFrame(), (Updates{"a", "b", "c", "d"}));
}

TEST_F(PhaseListTest, AnObjectSwitchedOnDuringThePassAndOffAndOnAgainRunsOnce) {
  steps[2]->gameObject().SetActive(false);
  steps[3]->gameObject().SetActive(false);
  EXPECT_EQ(OneFrame(), (Updates{"a", "b"}));
  steps[1]->action = [&] {
    steps[3]->gameObject().SetActive(true);
    steps[3]->gameObject().SetActive(false);
    steps[3]->gameObject().SetActive(true);
    steps[2]->SetEnabled(false);
    steps[2]->gameObject().SetActive(true);  // active, but disabled
  };
  EXPECT_EQ(OneFrame(), (Updates{"a", "b", "d"}));
  // Enabled by an earlier component of the same pass.
  steps[0]->action = [&] { steps[2]->SetEnabled(true); };
  EXPECT_EQ(OneFrame(), (Updates{"a", "b", "c", "d"}));
}

// Re-parenting during a pass moves a component in scene order from the next frame on; the pass
// that is running keeps the order it started with.
TEST_F(PhaseListTest, ReparentingReordersFromTheNextPass) {
  steps[1]->action = [&] { steps[3]->transform().SetParent(&steps[0]->transform()); };
  EXPECT_EQ(OneFrame(), (Updates{"a", "b", "c", "d"}));
  EXPECT_EQ(OneFrame(), (Updates{"a", "d", "b", "c"}));
  // A component added between passes runs once it has started.
  GameObject::Create("e")->AddComponent<Step>("e");
  steps[2]->gameObject().SetActive(false);
  EXPECT_EQ(OneFrame(), (Updates{"a", "d", "b", "e"}));
}

}  // namespace
}  // namespace sg
