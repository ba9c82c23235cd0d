/*
 * Plays the tournament table from stored prefs to the next scene or the final result. The helpers
 * write the players, the matches done, the totals and the last match's points; opening the scene
 * then starts the reveal. The colours that took part are uncovered in turn, at 0.2 s and every 2 s
 * after, and each adds its points to its total. The step comes 2.5 s after the last one: it loads
 * the next game or crowns the leaders. Prefs must therefore be written before the scene is opened.
 */
#include "party/framework/tournament/tournament_script.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

#include "common/figure/figure_rig.h"
#include "party/framework/party_keys.h"
#include "party/framework/party_slots.h"
#include "party/framework/tournament/scenes/table_figure.h"
#include "party/support/ui_queries.h"
#include "party/tournament/tournament_fixture.h"
#include "platform/graphics/animator.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/math/quat.h"
#include "platform/screen/screen.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace sg {
namespace {

using testing::FindUnder;

class TableTest : public testing::TournamentFixture {
 protected:
  // The names start at the second game, because the table is first seen after the first match.
  void SetUp() override {
    PlayerPrefs::SetString("Level2name", "Sumo");
    PlayerPrefs::SetString("Level3name", "Ghost");
    PlayerPrefs::SetString("Level4name", "Ninja");
    PlayerPrefs::SetString("Level5name", "BankGame");
  }
  // `matchesDone` leaves out the match just played: with 0 the table stands after match 1 and
  // moves on to "Level2name".
  void SetUpMatch(int players, int needBot, int matchesDone) {
    PlayerPrefs::SetInt("PlayerNumers", players);
    PlayerPrefs::SetInt("NeedBot", needBot);
    PlayerPrefs::SetInt("TournamentLevelCount", matchesDone);
  }
  // `totals` are the sums before the last match and `won` is what that match brought. The table
  // adds them: 2 and 3 become 5.
  void Points(std::array<int, 4> totals, std::array<int, 4> won) {
    for (int slot = 0; slot < 4; ++slot) {
      PlayerPrefs::SetInt(party_keys::kPlayerCount[slot], totals[slot]);
      PlayerPrefs::SetInt(party_keys::kNewCount[slot], won[slot]);
    }
  }
  // Looked up on each call, since every opened scene builds a new table. It can be used only while
  // that scene is open.
  TournamentScript& table() { return *GameObject::FindObjectOfType<TournamentScript>(); }
  // The colours whose cover is lifted, as "RB--".
  std::string Uncovered() {
    std::string s;
    // An active `BlackLight` is the cover, so a colour's letter appears once that object is
    // switched off.
    for (int slot = 0; slot < 4; ++slot)
      s += table().BlackLight[slot]->activeSelf() ? '-' : "RBGY"[slot];
    return s;
  }
  std::string Clip(int slot) { return table().Anim[slot]->currentClip(); }
  std::string Total(int slot) { return table().CountText[slot]->text; }
  // An empty reference counts as not shown.
  bool Shown(const Ref<GameObject>& o) { return o && o->activeSelf(); }
};

// "WinDance" has 8 letters, so the single digit from 1 to 5 sits at index 8.
bool IsDance(const std::string& clip) {
  return clip.size() == 9 && clip.rfind("WinDance", 0) == 0 && clip[8] >= '1' && clip[8] <= '5';
}
// "SadAnimation" has 12 letters, so the digit from 1 to 3 sits at index 12.
bool IsSad(const std::string& clip) {
  return clip.size() == 13 && clip.rfind("SadAnimation", 0) == 0 && clip[12] >= '1' &&
         clip[12] <= '3';
}

TEST_F(TableTest, RevealsTheColoursThatPlayedOneEveryTwoSecondsThenMovesOn) {
  struct Case {
    int players, needBot;
    const char* revealed;  // the colours that took part
  };
  const Case cases[] = {
      {1, 0, "RBGY"}, {1, 1, "RBGY"}, {2, 0, "RB--"}, {2, 1, "RBGY"},
      {3, 0, "RBG-"}, {3, 1, "RBGY"}, {4, 0, "RBGY"}, {4, 1, "RBGY"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.players) + " humans, NeedBot " + std::to_string(c.needBot));
    SetUpMatch(c.players, c.needBot, 0);
    Open("TournamentScene");
    // Red at 0.2 s, each next colour 2 s after the one before.
    const std::string all = c.revealed;
    std::string expected = "----";
    int shown = 0;
    for (int slot = 0; slot < 4; ++slot) {
      if (all[slot] == '-')
        continue;
      // Only colours that took part use up time. Two humans without bots are revealed at 0.2 and
      // 2.2 s, so the step follows at 4.7 s; with four colours it comes at 8.7 s.
      const double at = 0.2 + 2.0 * shown++;
      RunUntil(at - 0.1);
      EXPECT_EQ(Uncovered(), expected) << "just before " << at << " s";
      RunUntil(at + 0.1);
      expected[slot] = all[slot];
      EXPECT_EQ(Uncovered(), expected) << "just after " << at << " s";
    }
    // The step comes 2.5 s after the last colour.
    const double step = 0.2 + 2.0 * (shown - 1) + 2.5;
    RunUntil(step - 0.1);
    // Colours that sat out must still be covered at the end.
    EXPECT_EQ(Uncovered(), all);
    EXPECT_EQ(scene(), "TournamentScene");
    RunUntil(step + 0.1);
    EXPECT_EQ(scene(), "Sumo");
  }
}

// The figures are 3D figures in their colours on a layer only their card pictures show, and
// their clips move them in a headless run too: a dancer's arm swings, a sulker's head drops.
TEST_F(TableTest, TheFiguresAreThreeDFiguresInTheirColoursMovedByTheirClipsHeadless) {
  SetUpMatch(1, 0, 0);
  Points({0, 0, 0, 0}, {3, 0, 0, 0});
  Open("TournamentScene");
  Frame();
  const Camera* screen = Camera::main();
  ASSERT_NE(screen, nullptr);
  // The shift is done before the `&`, so this reads the one bit of the figures' layer in the main
  // camera's mask.
  EXPECT_EQ(screen->cullingMask >> tournament_scene::kTableFigureLayer & 1u, 0u);
  for (int slot = 0; slot < 4; ++slot) {
    SCOPED_TRACE(PartySlots::ColourName(slot));
    GameObject& figure = table().Anim[slot]->gameObject();
    int body = 0, meshes = 0;
    for (const MeshRenderer* m : figure.GetComponentsInChildren<MeshRenderer>()) {
      ++meshes;
      EXPECT_EQ(m->gameObject().layer(), tournament_scene::kTableFigureLayer);
      if (m->sharedMaterial->name() == "FigureBody") {
        ++body;
        EXPECT_EQ(m->sharedMaterial->color(), PartySlots::Colour(slot));
      }
    }
    // Without these two counts, a figure with no meshes or no body part would pass the loop above
    // unchecked.
    EXPECT_GT(meshes, 10);
    EXPECT_GT(body, 0);
  }
  // Gives a joint's rotation relative to its parent, so moving or turning the whole figure would
  // not count as a pose change.
  const auto pose = [&](int slot, figure::Joint joint) {
    return table()
        .Anim[slot]
        ->gameObject()
        .transform()
        .Find(figure::JointPath(joint))
        ->localRotation();
  };
  // Red was revealed at 0.2 s, so its dance is already running; a quarter of a second later the
  // arm must have turned.
  RunUntil(0.3);
  ASSERT_TRUE(IsDance(Clip(0))) << Clip(0);
  const Quat armEarly = pose(0, figure::kArmR);
  RunUntil(0.55);
  EXPECT_GT(Quat::Angle(armEarly, pose(0, figure::kArmR)), 5) << "the dance moves the arm";

  // Taken at 0.55 s, while blue is still covered, to compare with the pose one second into its
  // sulk.
  const Quat torsoBefore = pose(1, figure::kTorso);
  RunUntil(3.2);  // blue, revealed at 2.2 s without points, sulks
  ASSERT_TRUE(IsSad(Clip(1))) << Clip(1);
  EXPECT_GT(Quat::Angle(torsoBefore, pose(1, figure::kTorso)), 10) << "the sulk bends the body";
}

TEST_F(TableTest, AColourThatWonPointsDancesUnderStarsAndAFloatingPlus) {
  SetUpMatch(4, 0, 0);
  // Red goes from 2 to 5 and green from 0 to 2; blue stays at 9 and yellow at 1.
  Points({2, 9, 0, 1}, {3, 0, 2, 0});
  Open("TournamentScene");
  Frame();
  EXPECT_EQ(Total(0), "2");
  EXPECT_EQ(Total(1), "9");
  // The scene has just opened and red's turn comes at 0.2 s, so neither total nor marks may have
  // changed.
  EXPECT_FALSE(Shown(table().Stars[0]));

  RunUntil(0.3);
  EXPECT_EQ(Total(0), "5");
  EXPECT_TRUE(Shown(table().Stars[0]));
  EXPECT_TRUE(Shown(table().PlusObj[0]));
  EXPECT_TRUE(IsDance(Clip(0))) << Clip(0);
  // The floating label is a copy placed under the total's text, so it is searched for there.
  GameObject* plus = FindUnder(table().CountText[0]->gameObject(), "PlusCountText(Clone)");
  ASSERT_NE(plus, nullptr);
  EXPECT_EQ(plus->GetComponent<Text>()->text, "+3");

  // Blue leads overall but scored nothing this time: no marks, a sulk.
  RunUntil(2.3);
  EXPECT_EQ(Total(1), "9");
  EXPECT_FALSE(Shown(table().Stars[1]));
  EXPECT_FALSE(Shown(table().PlusObj[1]));
  EXPECT_TRUE(IsSad(Clip(1))) << Clip(1);
  // The floating label has gone by now.
  EXPECT_EQ(FindUnder(table().CountText[0]->gameObject(), "PlusCountText(Clone)"), nullptr);

  RunUntil(4.3);
  EXPECT_EQ(Total(2), "2");
  EXPECT_TRUE(IsDance(Clip(2))) << Clip(2);
  RunUntil(6.3);
  EXPECT_EQ(Total(3), "1");
  EXPECT_TRUE(IsSad(Clip(3))) << Clip(3);

  // The last colour is revealed at 6.2 s and the step follows at 8.7 s, so the next game has just
  // been loaded.
  RunUntil(8.8);
  ASSERT_EQ(scene(), "Sumo");
  const std::array<int, 4> stored = {5, 9, 2, 1};
  for (int slot = 0; slot < 4; ++slot)
    EXPECT_EQ(PlayerPrefs::GetInt(party_keys::kPlayerCount[slot]), stored[slot]) << slot;
  EXPECT_EQ(PlayerPrefs::GetInt("TournamentLevelCount"), 1);
}

TEST_F(TableTest, DancesAndSulksAreDrawnAtRandom) {
  std::set<std::string> dances, sulks;
  for (int run = 0; run < 40; ++run) {
    // Two humans without bots give one dance at 0.2 s and one sulk at 2.2 s, so each run draws one
    // of both kinds.
    SetUpMatch(2, 0, 0);
    Points({0, 0, 0, 0}, {3, 0, 0, 0});
    Open("TournamentScene");
    RunUntil(2.3);
    dances.insert(Clip(0));
    sulks.insert(Clip(1));
  }
  // The test sets no seed between runs, so the draws go on from one run to the next and 40 runs
  // must show every clip.
  EXPECT_EQ(dances.size(), 5u);
  EXPECT_EQ(sulks.size(), 3u);
}

TEST_F(TableTest, TheResultKeysAreClearedOnceAddedSoAMissingResultAddsNothing) {
  SetUpMatch(4, 0, 0);
  Points({0, 0, 0, 0}, {3, 2, 1, 0});
  Open("TournamentScene");
  RunUntil(8.8);
  ASSERT_EQ(scene(), "Sumo");
  for (std::string_view key : party_keys::kNewCount) {
    // Together with the default of -1 below, this shows that a zero was stored and the key was not
    // just removed.
    EXPECT_TRUE(PlayerPrefs::HasKey(key)) << key;
    EXPECT_EQ(PlayerPrefs::GetInt(key, -1), 0) << key;
  }
  // The next match ends without writing its result: the table must not add the old one again.
  Open("TournamentScene");
  // The first visit stored a count of 1, so this one leads to the third game. Adding the old
  // result again would give 6, 4, 2 and 0.
  RunUntil(8.8);
  ASSERT_EQ(scene(), "Ghost");
  const std::array<int, 4> stored = {3, 2, 1, 0};
  for (int slot = 0; slot < 4; ++slot)
    EXPECT_EQ(PlayerPrefs::GetInt(party_keys::kPlayerCount[slot]), stored[slot]) << slot;
}

TEST_F(TableTest, TheStepLoadsTheNextGameOfTheSeriesOrShowsTheFinalResult) {
  struct Case {
    int matchesDone;  // stored "TournamentLevelCount"
    bool big;
    const char* next;  // scene loaded, or null for the final result
  };
  const Case cases[] = {
      {0, false, "Sumo"}, {1, false, "Ghost"}, {2, false, nullptr},   {0, true, "Sumo"},
      {1, true, "Ghost"}, {2, true, "Ninja"},  {3, true, "BankGame"}, {4, true, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.matchesDone) + (c.big ? " of 5" : " of 3"));
    SetUpMatch(1, 0, c.matchesDone);
    // Written in both directions, so that no case inherits the length of the series before it.
    PlayerPrefs::SetInt("IsBigTournament", c.big ? 1 : 0);
    Open("TournamentScene");
    // One human without bots still has all four colours revealed, so the step at 8.7 s has passed
    // in every case.
    RunUntil(9);
    if (c.next != nullptr) {
      EXPECT_EQ(scene(), c.next);
      EXPECT_EQ(PlayerPrefs::GetInt("TournamentLevelCount"), c.matchesDone + 1);
    } else {
      EXPECT_EQ(scene(), "TournamentScene");
      // The final result leaves the count as it was: after the last of three matches it is still
      // 2.
      EXPECT_EQ(PlayerPrefs::GetInt("TournamentLevelCount"), c.matchesDone);
      EXPECT_TRUE(Shown(table().ChampionBanner));
    }
  }
}

TEST_F(TableTest, TheSeriesProgressAndTheNextGameAreOnScreen) {
  // One match done before this one makes it the second, and the third game's name is read for the
  // line below it.
  SetUpMatch(4, 0, 1);
  PlayerPrefs::SetInt("IsBigTournament", 1);
  Open("TournamentScene");
  Frame();
  EXPECT_EQ(table().ProgressText->text, "第 2 场 / 共 5 场 · Match 2 of 5");
  EXPECT_EQ(table().NextGameText->text, "下一场：抓鬼 · Ghost");

  SetUpMatch(4, 0, 2);
  PlayerPrefs::SetInt("IsBigTournament", 0);
  Open("TournamentScene");
  Frame();
  EXPECT_EQ(table().ProgressText->text, "第 3 场 / 共 3 场 · Match 3 of 3");
  // After the last match there is no next game to name.
  EXPECT_FALSE(table().NextGameText->gameObject().activeSelf());
}

// Winners are judged after the last points are added. Totals {4, 3, 6, 1} with 3 for blue become
// {4, 6, 6, 1}, so blue and green share the win; yellow's 5 and 4 make 9 and beat blue's 8.
TEST_F(TableTest, TheFinalResultCrownsEveryTiedLeaderThenOffersTheMenu) {
  struct Case {
    int players, needBot;
    std::array<int, 4> totals, won;
    const char* winners;
    const char* banner;
  };
  const Case cases[] = {
      {4, 0, {4, 3, 6, 1}, {0, 3, 0, 0}, "-BG-", "蓝色、绿色 夺冠！ Blue & Green win!"},
      {4,
       0,
       {2, 2, 2, 2},
       {0, 0, 0, 0},
       "RBGY",
       "红色、蓝色、绿色、黄色 夺冠！ Red & Blue & Green & Yellow win!"},
      {1, 0, {7, 3, 6, 1}, {0, 0, 1, 0}, "R-G-", "红色、绿色 夺冠！ Red & Green win!"},
      {3, 1, {0, 8, 2, 5}, {0, 0, 0, 4}, "---Y", "黄色 夺冠！ Yellow wins!"},
      // Colours that sat the series out are not crowned with the players.
      {2, 0, {0, 0, 0, 0}, {0, 0, 0, 0}, "RB--", "红色、蓝色 夺冠！ Red & Blue win!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.winners);
    // Two matches done make this the last of three; the key for a five-game series is not set
    // here.
    SetUpMatch(c.players, c.needBot, 2);
    Points(c.totals, c.won);
    Open("TournamentScene");
    // Two or three humans without bots are revealed alone; any other line-up shows all four
    // colours. The time of the step depends on it: 4.7 s for two, 8.7 s for four.
    const int revealed = c.players == 2 && c.needBot == 0 ? 2
                         : c.players == 3 && !c.needBot   ? 3
                                                          : 4;
    const double step = 0.2 + 2.0 * (revealed - 1) + 2.5;
    RunUntil(step - 0.1);
    EXPECT_FALSE(Shown(table().ChampionBanner));
    RunUntil(step + 0.1);
    std::string crowned;
    for (int slot = 0; slot < 4; ++slot) {
      // A crowned figure is told by its clip, and the confetti must agree with it for every
      // colour, so a loser with confetti fails too.
      const bool winner = Clip(slot) == "Winner";
      EXPECT_EQ(winner, Shown(table().Confetti[slot])) << slot;
      crowned += winner ? "RBGY"[slot] : '-';
    }
    EXPECT_EQ(crowned, c.winners);
    EXPECT_TRUE(Shown(table().ChampionBanner));
    EXPECT_EQ(table().ChampionText->text, c.banner);
    // The menu button follows the crowning by 2 s and is checked just before and just after.
    RunUntil(step + 1.9);
    EXPECT_FALSE(Shown(table().ButtonMenu));
    RunUntil(step + 2.1);
    EXPECT_TRUE(Shown(table().ButtonMenu));
  }
  // Pressed on the table of the last case, which is still open.
  ASSERT_TRUE(testing::Press("MainMenuButton"));
  Frame();
  EXPECT_EQ(scene(), "menu");
}

}  // namespace
}  // namespace sg

namespace sg {
namespace {

// Only for UI objects: the rectangle is read from a `RectTransform` that must be there.
ScreenRect RectOf(GameObject& object) {
  return object.GetComponent<RectTransform>()->screenRect();
}

// Both tables at their final result: everything on screen, nothing on top of a figure's card.
TEST_F(TableTest, TheFinalTableFitsTheScreenWithoutOverlaps) {
  for (const char* tableScene : {"TournamentScene", "TournamentSceneVS"}) {
    SCOPED_TRACE(tableScene);
    SetUpMatch(4, 0, 2);
    Open(tableScene);
    // For the four-colour table the result comes at 8.7 s and the menu button at 10.7 s, so both
    // are on screen by now.
    RunUntil(11);
    const ScreenRect screen{{0, 0}, {float(Screen::width()), float(Screen::height())}};
    // Both scenes are searched by this shared type, as the loop visits the four-colour and the
    // two-team table.
    auto* table = GameObject::FindObjectOfType<TournamentTable>();
    ASSERT_NE(table, nullptr);
    std::vector<ScreenRect> cards;
    // The cover lies directly inside its card, so the parent of the cover gives the card's
    // rectangle.
    for (int slot = 0; slot < 4; ++slot)
      cards.push_back(RectOf(table->BlackLight[slot]->transform().parent()->gameObject()));
    // The order matters to the last overlap check, which takes the banner as entry 0 and the
    // progress line as entry 2.
    const ScreenRect others[] = {RectOf(*table->ChampionBanner), RectOf(*table->ButtonMenu),
                                 RectOf(table->ProgressText->gameObject())};
    for (int i = 0; i < 4; ++i) {
      EXPECT_TRUE(testing::Inside(cards[i], screen)) << i;
      // Starts after `i`, so each pair is compared once and no card is compared with itself.
      for (int j = i + 1; j < 4; ++j)
        EXPECT_FALSE(testing::Overlap(cards[i], cards[j])) << i << " " << j;
      for (const ScreenRect& other : others)
        EXPECT_FALSE(testing::Overlap(cards[i], other)) << i;
    }
    for (const ScreenRect& other : others)
      EXPECT_TRUE(testing::Inside(other, screen));
    EXPECT_FALSE(testing::Overlap(others[0], others[2])) << "banner and progress";
    EXPECT_EQ(testing::LayoutProblems(), std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace sg
