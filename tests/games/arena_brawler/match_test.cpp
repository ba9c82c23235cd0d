#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arena_match.h"
#include "common/result_line.h"
#include "games/arena_brawler/arenas/arena_layouts.h"
#include "platform/log/log.h"
#include "platform/scene/scene_manager.h"

namespace sg {
namespace {

class ArenaMatchTest : public testing::ArenaTest {
 protected:
  ArenaMatchTest() {
    sink_ = Log::AddEventSink([this](std::string_view line) {
      if (ParseResultLine(line))
        results.emplace_back(line);
    });
  }
  ~ArenaMatchTest() override { Log::RemoveEventSink(sink_); }

  // A whole match on autopilot, checking between frames that nobody holds someone while held.
  void PlayOut(const std::string& scene) {
    results.clear();
    engine().autopilot = true;
    Open(scene);
    const double limit = Global::kMatchLimit + 5;
    while (SceneManager::activeSceneName() == scene && engine().time().realtime < limit + start_) {
      Frame();
      ASSERT_TRUE(NobodyBothCarriesAndIsCarried()) << scene << " at " << engine().time().realtime;
      if (Global::instance && Global::instance->ended() && ++afterEnd_ > 120)
        break;  // two seconds past the end: nothing more may happen
    }
    start_ = engine().time().realtime;
    afterEnd_ = 0;
  }

  std::vector<std::string> results;

 private:
  int sink_ = 0;
  double start_ = 0;
  int afterEnd_ = 0;
};

// Every arena plays to one end: the podium, or the continue panel with its one advert; one
// result line names all six characters in place order.
TEST_F(ArenaMatchTest, AnAutopilotMatchEndsOnceOnEveryMap) {
  for (const arena_layouts::ArenaLayout& layout : arena_layouts::ArenaLayouts()) {
    const int adsBefore = host().CountOf("show_Inter_Ad");
    PlayOut(layout.scene);
    ASSERT_EQ(results.size(), 1u) << layout.scene;
    const auto result = ParseResultLine(results.front());
    ASSERT_TRUE(result);
    EXPECT_EQ(result->game, layout.scene);
    ASSERT_EQ(result->entries.size(), 6u) << results.front();
    for (size_t i = 1; i < result->entries.size(); ++i)
      EXPECT_GE(result->entries[i].place, result->entries[i - 1].place) << results.front();
    const bool podium = SceneManager::activeSceneName() == "Paudium";
    EXPECT_EQ(host().CountOf("show_Inter_Ad") - adsBefore, podium ? 0 : 1) << layout.scene;
    if (podium) {
      EXPECT_EQ(result->entries.front().place, 1);
    }
  }
}

}  // namespace
}  // namespace sg
