#include <gtest/gtest.h>

#include <string>

#include "arena_match.h"
#include "common/result_line.h"
#include "games/arena_brawler/arena_keys.h"
#include "games/arena_brawler/character_avatar.h"
#include "games/arena_brawler/get_this_name.h"
#include "games/arena_brawler/podium_records.h"
#include "platform/log/log.h"
#include "platform/prefs/pref_store.h"
#include "platform/scene/scene_manager.h"

namespace sg {
namespace {

using testing::ArenaTest;

TEST(PodiumPlaceOfFallTest, TheLastTwoBotsOutTakeSecondAndThird) {
  struct Case {
    int playersAmount, killsBefore, place;
  } cases[] = {
      {5, 0, 0}, {5, 2, 0}, {5, 3, 3}, {5, 4, 2},  // five bots: the fourth and fifth to fall
      {2, 0, 3}, {2, 1, 2},                        // two bots
      {1, 0, 2},                                   // one bot: no third place
      {0, 0, 0},                                   // no bots
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PodiumPlaceOfFall(c.playersAmount, c.killsBefore), c.place)
        << c.playersAmount << " bots, " << c.killsBefore << " out";
  }
}

// Five bots falling one by one: the fourth is stored third, the fifth second, and the last fall
// clears the arena for the podium.
TEST_F(ArenaTest, FallOrderFillsThePodiumKeysAndClearingTheArenaLoadsThePodium) {
  OpenStill();
  const std::vector<EnemyBehaviour*> bots = Bots();
  ASSERT_EQ(bots.size(), 5u);
  for (size_t i = 0; i < bots.size(); ++i) {
    Drop(*bots[i]);
    Frame();
    if (i < 3) {
      EXPECT_FALSE(PlayerPrefs::HasKey(arena_keys::kThirdPlace)) << "after fall " << i + 1;
      EXPECT_FALSE(PlayerPrefs::HasKey(arena_keys::kSecondPlace)) << "after fall " << i + 1;
    }
  }
  const std::string third = GetThisName::Of(bots[3]->gameObject());
  const std::string second = GetThisName::Of(bots[4]->gameObject());
  EXPECT_NE(third, GetThisName().ThisName);  // the label handed its name over
  EXPECT_NE(third, second);
  EXPECT_EQ(PlayerPrefs::GetString(arena_keys::kThirdPlace), third);
  EXPECT_EQ(PlayerPrefs::GetString(arena_keys::kSecondPlace), second);
  EXPECT_EQ(PlayerPrefs::GetString(arena_keys::kThirdPlaceAvatar),
            CharacterAvatar::Of(bots[3]->gameObject())->avatarName);
  EXPECT_EQ(PlayerPrefs::GetString(arena_keys::kSecondPlaceAvatar),
            CharacterAvatar::Of(bots[4]->gameObject())->avatarName);
  EXPECT_EQ(PlayerPrefs::GetString(arena_keys::kOurPlayerAvatar), "Chr_v001Avatar");
  Frames(3);
  EXPECT_EQ(SceneManager::activeSceneName(), "Paudium");
}

// Once the player has fallen the match has ended with the continue panel: bots falling later
// must not turn it into a podium with the player on top.
TEST_F(ArenaTest, AfterThePlayerFellClearingTheArenaLoadsNoPodium) {
  OpenStill();
  Drop(Player());
  Frame();
  ASSERT_TRUE(Global::instance->ended());
  EXPECT_EQ(Global::instance->how(), Global::End::kPlayerOut);
  EXPECT_EQ(host().CountOf("show_Inter_Ad"), 1);
  EXPECT_TRUE(GameObject::Find("ContinuePanel")->activeSelf());
  for (EnemyBehaviour* bot : Bots()) {
    Drop(*bot);
    Frame();
  }
  Frames(3);
  EXPECT_EQ(SceneManager::activeSceneName(), "s1");
  EXPECT_EQ(host().CountOf("show_Inter_Ad"), 1);
}

// A match nobody finishes (here: nobody moves) ends by the clock: the continue panel with its
// one advert, everyone standing sharing first place.
TEST_F(ArenaTest, AMatchNobodyFinishesEndsByTheClock) {
  std::vector<std::string> results;
  const int sink = Log::AddEventSink([&](std::string_view line) {
    if (ParseResultLine(line))
      results.emplace_back(line);
  });
  OpenStill();
  Global::instance->matchLimit = 3;
  RunSeconds(1.5);
  ASSERT_FALSE(Global::instance->ended());
  RunSeconds(0.5);
  ASSERT_TRUE(Global::instance->ended());
  EXPECT_EQ(Global::instance->how(), Global::End::kTimeUp);
  EXPECT_TRUE(GameObject::Find("ContinuePanel")->activeSelf());
  EXPECT_EQ(host().CountOf("show_Inter_Ad"), 1);
  RunSeconds(1);
  Log::RemoveEventSink(sink);
  ASSERT_EQ(results.size(), 1u);
  const auto result = ParseResultLine(results.front());
  ASSERT_EQ(result->entries.size(), 6u);
  for (const ResultEntry& entry : result->entries)
    EXPECT_EQ(entry.place, 1) << entry.name;
}

}  // namespace
}  // namespace sg
