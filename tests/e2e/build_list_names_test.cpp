#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/build_list/build_list.h"
#include "platform/core/game_object.h"
#include "platform/time/time.h"
#include "platform/ui/button.h"
#include "support/engine_fixture.h"

namespace sg {
namespace {

// Every button handler of the scene that does not resolve, as "button -> operation". `checked`
// counts the handlers looked at.
std::vector<std::string> UnresolvedHandlers(int& checked) {
  std::vector<std::string> missing;
  for (Button* button : GameObject::FindObjectsOfType<Button>(true)) {
    for (const Button::Binding& binding : button->bindings()) {
      if (binding.call)
        continue;
      ++checked;
      const Component* target = binding.target.get();
      if (target == nullptr || !target->HasOperation(binding.name))
        missing.push_back(button->name() + " -> " + binding.name);
    }
  }
  return missing;
}

class BuildListNamesTest : public testing::EngineFixture {
 protected:
  BuildListNamesTest() : EngineFixture(AppBuildList()) {}
};

// Opens every scene of the build list and lets its timers run through the start of a match:
// every button's handler must resolve, and an Invoke of a name its target lacks stops the test
// (the test build's name check) where it is scheduled.
TEST_F(BuildListNamesTest, EveryButtonHandlerAndInvokeOfEverySceneResolves) {
  const std::vector<SceneDefinition>& scenes = engine().buildList();
  ASSERT_GT(scenes.size(), 50u);
  int checked = 0;
  double ran = 0;
  for (int index = 0; index < int(scenes.size()); ++index) {
    SCOPED_TRACE(scenes[size_t(index)].name);
    engine().LoadSceneNow(index);
    Frame();
    EXPECT_EQ(UnresolvedHandlers(checked), std::vector<std::string>{});
    const double opened = Time::timeAsDouble();
    RunSeconds(2.5);  // past the start sequence's calls by name (0.5 s, 1.2 s)
    ran += Time::timeAsDouble() - opened;
    EXPECT_EQ(UnresolvedHandlers(checked), std::vector<std::string>{});
  }
  // The walk looked at the scenes' buttons and ran their timers.
  EXPECT_GT(checked, 500);
  EXPECT_GE(ran, 2.5 * double(scenes.size()) - 1e-3);
}

}  // namespace
}  // namespace sg
