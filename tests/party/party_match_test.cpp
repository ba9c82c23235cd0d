/*
 * Plays whole matches in a small fake scene and checks what PartyMatch makes of them. A test
 * stores rules and set-up, loads the scene, waits for the start and then feeds events through the
 * fake game on the main camera. The outcome is read from the banners, the stored result keys, the
 * advert count and the active scene. Slots run red, blue, green, yellow throughout. A tournament
 * match writes points and moves on to a table scene after 3 s, while other matches show their
 * buttons after 2 s.
 */
#include "party/framework/party_match.h"

#include <gtest/gtest.h>

#include "party/framework/menu_controller.h"
#include "party/framework/party_keys.h"
#include "party/support/fake_match_scene.h"
#include "party/support/ui_queries.h"
#include "platform/host/host_activity.h"
#include "platform/prefs/pref_store.h"
#include "platform/time/time.h"
#include "platform/ui/text.h"
#include "support/engine_fixture.h"

namespace sg {
namespace {

using testing::FakeMatchScene;
using testing::FakeParticipant;

// The rules and isOpenMap are static and outlive a test, so SetUp resets both before a scene is
// loaded.
class PartyMatchTest : public testing::EngineFixture {
 protected:
  PartyMatchTest() : EngineFixture(testing::FakeMatchBuildList()) {}
  void SetUp() override {
    FakeMatchScene::rules = {};
    MenuController::isOpenMap = 0;
  }

  // Stores the set-up, loads the fixture match and runs its first frame (the scene starts).
  void StartMatch(MatchRules rules, int playerNumers, int needBot, bool tournament = false) {
    // Rules and set-up have to be in place before the load, because the match reads them while its
    // scene starts.
    FakeMatchScene::rules = rules;
    PlayerPrefs::SetInt("PlayerNumers", playerNumers);
    PlayerPrefs::SetInt("NeedBot", needBot);
    // The key is only ever added here. A test that plays a tournament match first and an ordinary
    // one afterwards has to delete it in between.
    if (tournament)
      PlayerPrefs::SetInt("IsCups", 1);
    engine().LoadSceneNow(0);
    Frame();
  }
  void StartAndPlay(MatchRules rules, int playerNumers, int needBot, bool tournament = false) {
    StartMatch(rules, playerNumers, needBot, tournament);
    // The match starts at 1.2 s, which is frame 72 at 60 frames a second; 1.25 s is 75 frames and
    // so just past it.
    RunSeconds(1.25);
    ASSERT_TRUE(match().IsStart);
  }
  // Looked up on each call, so that after a restart the tests reach the new scene's match and not
  // the one that went with the old scene.
  PartyMatch& match() { return FakeMatchScene::Match(); }
  template <class Game>
  Game& game() {
    // Game has to be the fake that belongs to the rules' kind, as the component is used without a
    // null check.
    return *GameObject::Find("Main Camera")->GetComponent<Game>();
  }
  // A missing object counts as hidden, and so does an active one under an inactive parent.
  bool Shown(const Ref<GameObject>& object) { return object && object->activeInHierarchy(); }
  std::array<bool, 4> Banners() {
    std::array<bool, 4> shown{};
    for (int slot = 0; slot < 4; ++slot)
      shown[slot] = Shown(match().WinObject[slot]);
    return shown;
  }
  std::array<int, 4> ResultKeys() {
    std::array<int, 4> points{};
    // The default of -1 marks a key that was never written, so an expected 0 also proves that the
    // match stored it.
    for (int slot = 0; slot < 4; ++slot)
      points[slot] = PlayerPrefs::GetInt(party_keys::kNewCount[slot], -1);
    return points;
  }
  int Adverts() {
    return dynamic_cast<RecordingHost&>(engine().host().activity()).CountOf("show_Inter_Ad");
  }
  bool Moving(GameObject* participant) {
    return participant->GetComponent<FakeParticipant>()->IsSMove;
  }

  // Default rules describe an elimination match, so tests change only the fields they are about.
  static MatchRules Elimination() { return {}; }
  static MatchRules Score(float length = 60) {
    MatchRules r;
    r.kind = MatchKind::kScore;
    r.matchLength = length;
    return r;
  }
  static MatchRules Team() {
    MatchRules r;
    r.kind = MatchKind::kTeam;
    r.targetScore = 3;
    r.tableScene = "TournamentSceneVS";
    return r;
  }
  static MatchRules Race() {
    MatchRules r;
    r.kind = MatchKind::kFinishingOrder;
    r.openMapOnMenu = 4;
    return r;
  }
};

// The first playerNumers slots are human. Bots fill the rest when needBot is set, and also for a
// single player without it: {1, 0} gives three bots, while {2, 0} leaves slots 2 and 3 empty.
TEST_F(PartyMatchTest, EnablesHumansWithTheirControlsAndBotsBySlotTable) {
  struct Case {
    int playerNumers, needBot;
    std::array<bool, 4> human, bot;
    std::vector<std::string> active;
  };
  const Case cases[] = {
      {1,
       0,
       {1, 0, 0, 0},
       {0, 1, 1, 1},
       {"PlayerRed", "PlayerBlue", "PlayerGreen", "PlayerYellow"}},
      {2, 0, {1, 1, 0, 0}, {0, 0, 0, 0}, {"PlayerRed", "PlayerBlue"}},
      {2,
       1,
       {1, 1, 0, 0},
       {0, 0, 1, 1},
       {"PlayerRed", "PlayerBlue", "PlayerGreen", "PlayerYellow"}},
      {3, 0, {1, 1, 1, 0}, {0, 0, 0, 0}, {"PlayerRed", "PlayerBlue", "PlayerGreen"}},
      {3,
       1,
       {1, 1, 1, 0},
       {0, 0, 0, 1},
       {"PlayerRed", "PlayerBlue", "PlayerGreen", "PlayerYellow"}},
      {4,
       1,
       {1, 1, 1, 1},
       {0, 0, 0, 0},
       {"PlayerRed", "PlayerBlue", "PlayerGreen", "PlayerYellow"}},
  };
  for (const Case& c : cases) {
    StartMatch(Elimination(), c.playerNumers, c.needBot);
    for (int slot = 0; slot < 4; ++slot) {
      EXPECT_EQ(FakeMatchScene::Human(slot)->activeSelf(), c.human[slot]) << c.playerNumers;
      EXPECT_EQ(FakeMatchScene::Joystick(slot)->activeSelf(), c.human[slot]) << c.playerNumers;
      // Slot 0 is human in all the cases, so only the other slots are checked for a bot.
      if (slot > 0) {
        EXPECT_EQ(FakeMatchScene::Bot(slot)->activeSelf(), c.bot[slot]) << c.playerNumers;
      }
    }
    // A bot goes by the same name as the human of its slot, so this list proves which slots play
    // and in what order, but not who plays them.
    std::vector<std::string> active;
    for (const auto& p : match().ActivePlayers)
      active.push_back(p->name());
    EXPECT_EQ(active, c.active) << c.playerNumers << "/" << c.needBot;
    EXPECT_EQ(match().Players.size(), c.active.size());
  }
}

TEST_F(PartyMatchTest, ABotWithoutItsOwnObjectPlaysTheParticipantInBotMode) {
  // Under this policy a single human meets one bot, in slot 1, where the elimination rules would
  // fill slots 1 to 3.
  FakeMatchScene::rules.slots = SlotPolicy::kSoccer;
  PlayerPrefs::SetInt("PlayerNumers", 1);
  engine().LoadSceneNow(0);
  // Soccer: the human of slot 0 and one bot; here the fixture gives slot 1 a bot object.
  Frame();
  EXPECT_TRUE(FakeMatchScene::Bot(1)->activeSelf());
  EXPECT_FALSE(FakeMatchScene::Bot(2)->activeSelf());
  EXPECT_TRUE(FakeMatchScene::Bot(1)->GetComponent<FakeParticipant>()->IsAIPlayer);
  EXPECT_FALSE(FakeMatchScene::Human(0)->GetComponent<FakeParticipant>()->IsAIPlayer);
  EXPECT_EQ(match().ActivePlayers.size(), 2u);
}

TEST_F(PartyMatchTest, StartsWithTheAnimationAtHalfASecondAndMovementAtOnePointTwo) {
  StartMatch(Elimination(), 1, 0);  // the scene started in this frame
  // Frames last 1/60 s: 29 + 1 make 0.5 s and another 41 + 1 make 1.2 s. Checking one frame before
  // each mark and again on it pins the moment exactly.
  Frames(29);
  EXPECT_FALSE(Shown(match().TimerAnimation));
  Frame();  // 0.5 s after the start
  EXPECT_TRUE(Shown(match().TimerAnimation));
  Frames(41);
  EXPECT_FALSE(match().IsStart);
  EXPECT_FALSE(Moving(FakeMatchScene::Human(0)));
  Frame();  // 1.2 s
  EXPECT_TRUE(match().IsStart);
  for (const auto& p : match().ActivePlayers)
    EXPECT_TRUE(Moving(p.get())) << p->name();
}

TEST_F(PartyMatchTest, TheClockCountsDownWarnsOnceAndEndsTheMatchAtZero) {
  StartMatch(Score(85), 2, 0);
  Frames(72);  // 1.2 s after the start: the match and its clock start
  ASSERT_TRUE(match().IsStart);
  const Text& label = *match().TimerText.front();
  EXPECT_EQ(label.text, "01 : 25");  // written directly when the clock starts
  Frame();
  EXPECT_EQ(label.text, "01 : 24");       // one frame off 85 s
  // With the frame above, 1524 frames have run, which is 25.4 s, and 85 - 25.4 = 59.6. The label
  // drops the fraction and shows 59.
  Frames(1523);                           // 25.4 s of the clock have run
  EXPECT_NEAR(match().time, 59.6, 0.03);  // the clock subtracts each frame's time
  EXPECT_EQ(label.text, "00 : 59");

  // About 57.6 s remain until the 2 s mark, some 3456 frames, so the guard of 4000 only stops the
  // loop if the clock stands still.
  for (int guard = 0; match().time > 2 && guard < 4000; ++guard) {
    EXPECT_EQ(match().CountDownSoundTimer, 2) << match().time;
    Frame();
  }
  Frame();  // the first frame that finds 2 s or less left warns, once
  EXPECT_EQ(match().CountDownSoundTimer, 0);
  EXPECT_FALSE(match().IsGameOver);
  // At most 120 frames were left when the loop ended. These 125 pass zero, which also shows that
  // the clock stops at 0 and does not go negative.
  Frames(125);
  EXPECT_TRUE(match().IsGameOver);
  EXPECT_EQ(match().time, 0);
  EXPECT_EQ(label.text, "00 : 00");
  EXPECT_TRUE(Shown(match().GameOverTie));  // nobody scored
}

TEST_F(PartyMatchTest, TheResultButtonsComeTwoSecondsAfterTheEndOutsideATournament) {
  StartAndPlay(Score(), 4, 0);
  game<testing::FakeScoreGame>().Score(2, 4);
  match().GameOver();
  EXPECT_TRUE(Shown(match().GameOverPanel));
  EXPECT_EQ(Banners(), (std::array<bool, 4>{false, false, true, false}));
  EXPECT_TRUE(match().IsGreenWin);
  EXPECT_FALSE(Shown(match().GameOverTie));
  EXPECT_EQ(Adverts(), 1);
  // The two runs add up to 1.9 s and 2.05 s, one on either side of the 2 s delay.
  RunSeconds(1.9);
  EXPECT_FALSE(Shown(match().GameOverButtons));
  RunSeconds(0.15);
  EXPECT_TRUE(Shown(match().GameOverButtons));
  EXPECT_FALSE(PlayerPrefs::HasKey("GreenNewCount"));  // no tournament, no points
  for (const auto& p : match().ActivePlayers)
    EXPECT_FALSE(Moving(p.get()));
}

TEST_F(PartyMatchTest, EliminationEndsWithTheLastOneStandingAndScoresThePlaces) {
  StartAndPlay(Elimination(), 1, 0, /*tournament=*/true);
  auto& fake = game<testing::FakeEliminationGame>();
  // Each knock-out gets a frame of its own, so the order of leaving is clear. Yellow goes first
  // for 0 points, then blue for 1 and green for 2, and red stays for 3, which by slot reads {3, 1,
  // 2, 0}.
  fake.Knockout(3);
  Frame();
  fake.Knockout(1, /*reportTwice=*/true);  // two hits in one step: it leaves once
  Frame();
  EXPECT_EQ(match().Names, (std::vector<std::string>{"PlayerYellow", "PlayerBlue"}));
  EXPECT_FALSE(match().IsGameOver);
  fake.Knockout(2);
  Frame();
  EXPECT_TRUE(match().IsGameOver);
  EXPECT_FALSE(match().IsStart);
  EXPECT_EQ(Banners(), (std::array<bool, 4>{true, false, false, false}));
  EXPECT_EQ(ResultKeys(), (std::array<int, 4>{3, 1, 2, 0}));
  // Later events change nothing: the winner falling after the end, another report.
  fake.Knockout(0);
  Frame();
  EXPECT_EQ(ResultKeys(), (std::array<int, 4>{3, 1, 2, 0}));
  EXPECT_EQ(Banners(), (std::array<bool, 4>{true, false, false, false}));
  EXPECT_FALSE(Shown(match().GameOverTie));
  // Runs of 2.9 s and then 3.1 s in all bracket the 3 s wait before the table scene.
  RunSeconds(2.9);
  EXPECT_EQ(engine().activeSceneName(), "FakeGame");
  RunSeconds(0.2);
  EXPECT_EQ(engine().activeSceneName(), "TournamentScene");
}

// The winner takes 3 points however few play. The loser gets 0, the same as the two empty slots.
TEST_F(PartyMatchTest, EliminationWithTwoHumansGivesTheLoserZero) {
  StartAndPlay(Elimination(), 2, 0, true);
  game<testing::FakeEliminationGame>().Knockout(0);
  Frame();
  EXPECT_EQ(Banners(), (std::array<bool, 4>{false, true, false, false}));
  // Every result key is written, so an earlier match's points never linger.
  EXPECT_EQ(ResultKeys(), (std::array<int, 4>{0, 3, 0, 0}));
}

TEST_F(PartyMatchTest, ParticipantsGoneInTheSameFrameLeaveADraw) {
  StartAndPlay(Elimination(), 3, 0, true);
  auto& fake = game<testing::FakeEliminationGame>();
  fake.Knockout(2);
  Frame();
  // The number of players drops from two to none within one frame, so there is never a last one
  // standing to crown. Nobody reports these removals, so the match has to notice them itself.
  Destroy(FakeMatchScene::Human(0));  // gone without reporting
  Destroy(FakeMatchScene::Human(1));
  Frames(2);
  EXPECT_TRUE(match().IsGameOver);
  EXPECT_TRUE(Shown(match().GameOverTie));
  EXPECT_EQ(Banners(), (std::array<bool, 4>{}));
  // A draw gives no points for places either: green left before the other two and gets the same 0.
  EXPECT_EQ(ResultKeys(), (std::array<int, 4>{0, 0, 0, 0}));
}

TEST_F(PartyMatchTest, ScoreGamesCrownEveryColourWithTheHighestScore) {
  StartAndPlay(Score(), 1, 0, true);
  auto& fake = game<testing::FakeScoreGame>();
  fake.Score(1, 5);
  fake.Score(3, 5);
  fake.Score(0, 2);
  fake.Score(2, 2);
  match().GameOver();
  EXPECT_EQ(Banners(), (std::array<bool, 4>{false, true, false, true}));
  // The points equal 3 minus the number of colours with a higher score. Blue and yellow have none
  // above them and get 3, red and green have two and get 3 - 2 = 1, so no one receives 2.
  EXPECT_EQ(ResultKeys(), (std::array<int, 4>{1, 3, 1, 3}));  // equal scores, equal points
  fake.Score(0, 10);                                          // after the end: ignored
  EXPECT_EQ(match().ColorCount[0], 2);
  Frame();
  EXPECT_EQ(Banners(), (std::array<bool, 4>{false, true, false, true}));
  EXPECT_EQ(ResultKeys(), (std::array<int, 4>{1, 3, 1, 3}));
}

TEST_F(PartyMatchTest, SeveralWinnerBannersStackInsideTheScreenAboveTheButtons) {
  StartAndPlay(Score(), 4, 0);
  for (int slot = 0; slot < 4; ++slot)
    game<testing::FakeScoreGame>().Score(slot, 2);  // a four-way tie on the highest score
  match().GameOver();
  // The buttons appear 2 s after the end. They have to be visible here, because their rectangle is
  // part of the overlap check.
  RunSeconds(2.1);
  ASSERT_TRUE(Shown(match().GameOverButtons));
  const ScreenRect screen{{0, 0}, {float(Screen::width()), float(Screen::height())}};
  std::vector<ScreenRect> shown;
  for (const auto& banner : match().WinObject)
    shown.push_back(banner->GetComponent<RectTransform>()->screenRect());
  shown.push_back(match().GameOverButtons->GetComponent<RectTransform>()->screenRect());
  shown.push_back(match()
                      .GameOverPanel->transform()
                      .Find("Title")
                      ->gameObject()
                      .GetComponent<RectTransform>()
                      ->screenRect());
  for (size_t i = 0; i < shown.size(); ++i) {
    EXPECT_TRUE(testing::Inside(shown[i], screen)) << i;
    // Starting at i + 1 compares each pair once and never a rectangle with itself: four banners,
    // the buttons and the title make 15 pairs.
    for (size_t j = i + 1; j < shown.size(); ++j)
      EXPECT_FALSE(testing::Overlap(shown[i], shown[j])) << i << " and " << j;
  }
  EXPECT_EQ(testing::LayoutProblems(), std::vector<std::string>{});
}

TEST_F(PartyMatchTest, AScoreTargetEndsTheMatchAtOnce) {
  MatchRules rules = Score();
  rules.targetScore = 20;
  StartAndPlay(rules, 2, 1);
  // One short of the target. The next score ends the match inside the call itself, as no frame
  // runs before the check.
  game<testing::FakeScoreGame>().Score(3, 19);
  EXPECT_FALSE(match().IsGameOver);
  game<testing::FakeScoreGame>().Score(3);
  EXPECT_TRUE(match().IsGameOver);
  EXPECT_TRUE(match().IsYellowWin);
  // A copy of the text, since the label itself could change during the next second.
  const std::string clock = match().TimerText.front()->text;
  RunSeconds(1);
  EXPECT_EQ(match().TimerText.front()->text, clock);  // the clock stops with the match
}

TEST_F(PartyMatchTest, TeamGamesShowBothWinnersAndGoToTheTeamTable) {
  StartAndPlay(Team(), 4, 0, true);
  auto& fake = game<testing::FakeTeamGame>();
  // The score goes 0:1, 1:1, 2:1 and 3:1 from red's side, so the match passes through a level
  // score before red reaches the target of 3.
  fake.Goal(PartySlots::kBlueTeam);
  fake.Goal(PartySlots::kRedTeam);
  fake.Goal(PartySlots::kRedTeam);
  EXPECT_FALSE(match().IsGameOver);
  fake.Goal(PartySlots::kRedTeam);
  EXPECT_TRUE(match().IsGameOver);
  // The red team is made up of slots 0 and 3, so its win lights the banners of red and yellow. The
  // points are kept per team, under the red and blue keys.
  EXPECT_EQ(Banners(), (std::array<bool, 4>{true, false, false, true}));
  EXPECT_EQ(PlayerPrefs::GetInt("RedNewCount"), 3);
  EXPECT_EQ(PlayerPrefs::GetInt("BlueNewCount"), 0);
  fake.Goal(PartySlots::kBlueTeam);  // a goal after the end counts for nothing
  EXPECT_EQ(match().TeamCount[1], 1);
  RunSeconds(3.1);
  EXPECT_EQ(engine().activeSceneName(), "TournamentSceneVS");
}

TEST_F(PartyMatchTest, AnEqualTeamScoreIsADraw) {
  StartAndPlay(Team(), 2, 0, true);
  game<testing::FakeTeamGame>().Goal(0);
  game<testing::FakeTeamGame>().Goal(1);
  match().GameOver();
  EXPECT_TRUE(Shown(match().GameOverTie));
  // The default of -1 shows that a draw stores a 0 for both teams and does not merely leave the
  // keys out.
  EXPECT_EQ(PlayerPrefs::GetInt("RedNewCount", -1), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("BlueNewCount", -1), 0);
}

TEST_F(PartyMatchTest, ARaceOutsideATournamentEndsAtTheFirstFinish) {
  StartAndPlay(Race(), 2, 1);
  game<testing::FakeRaceGame>().Finish(2);
  EXPECT_TRUE(match().IsGameOver);
  EXPECT_EQ(Banners(), (std::array<bool, 4>{false, false, true, false}));
  // The match is over, so this second car changes neither the banner nor the advert count. The
  // finish and the end of the match together cost one advert, not two.
  game<testing::FakeRaceGame>().Finish(0);
  EXPECT_EQ(Banners(), (std::array<bool, 4>{false, false, true, false}));
  EXPECT_EQ(Adverts(), 1);
}

TEST_F(PartyMatchTest, ARaceInATournamentWaitsForEveryCarWithAnAdvertAtEachFinish) {
  StartAndPlay(Race(), 1, 0, true);
  auto& fake = game<testing::FakeRaceGame>();
  fake.Finish(1);
  fake.Finish(1);  // the same car again: still one finish
  fake.Finish(3);
  fake.Finish(0);
  EXPECT_FALSE(match().IsGameOver);
  EXPECT_FALSE(Shown(match().GameOverPanel));
  // Four calls but three cars, so the repeated finish brought no advert of its own.
  EXPECT_EQ(Adverts(), 3);
  fake.Finish(2);
  EXPECT_TRUE(match().IsGameOver);
  EXPECT_EQ(Adverts(), 4);
  EXPECT_EQ(Banners(), (std::array<bool, 4>{false, true, false, false}));
  // The cars came in as 1, 3, 0, 2 and earn 3, 2, 1, 0 in that order. Only the first one gets a
  // banner.
  EXPECT_EQ(ResultKeys(), (std::array<int, 4>{1, 3, 0, 2}));
  RunSeconds(3.1);
  EXPECT_EQ(engine().activeSceneName(), "TournamentScene");
}

TEST_F(PartyMatchTest, ARaceInATournamentEndsWhenTheCarsStillThereAreIn) {
  StartAndPlay(Race(), 1, 0, true);
  Destroy(FakeMatchScene::Bot(2));  // exploded in the elimination mode
  // The frame lets the removal take effect before the first finish is counted.
  Frame();
  auto& fake = game<testing::FakeRaceGame>();
  fake.Finish(3);
  fake.Finish(0);
  EXPECT_FALSE(match().IsGameOver);
  // The third finish is enough, as three cars are left. They came in as 3, 0, 1 for 3, 2 and 1
  // points, and the lost car's slot is stored as 0.
  fake.Finish(1);
  EXPECT_TRUE(match().IsGameOver);
  EXPECT_EQ(ResultKeys(), (std::array<int, 4>{2, 1, 0, 3}));
}

TEST_F(PartyMatchTest, ADeathmatchIsNeverPartOfATournament) {
  MatchRules rules = Score(120);
  rules.neverInTournament = true;
  // The tournament key is set on purpose: the rule has to win over it.
  StartAndPlay(rules, 2, 1, true);
  game<testing::FakeScoreGame>().Score(1, 3);
  match().GameOver();
  RunSeconds(2.1);
  EXPECT_TRUE(Shown(match().GameOverButtons));
  EXPECT_FALSE(PlayerPrefs::HasKey("BlueNewCount"));
  // More than 4 s have now passed since the end, well beyond the 3 s after which a tournament
  // match leaves its scene.
  RunSeconds(2);
  EXPECT_EQ(engine().activeSceneName(), "FakeGame");
}

TEST_F(PartyMatchTest, NinjaResetsTheTimeScaleAtTheEndAndOnTheWayToTheMenu) {
  MatchRules rules = Elimination();
  rules.resetTimeScale = true;
  StartAndPlay(rules, 2, 0);
  Time::SetTimeScale(0.5f);
  game<testing::FakeEliminationGame>().Knockout(1);
  Frame();
  EXPECT_EQ(Time::timeScale(), 1);
  // Slowed down again so that the second check cannot pass on the reset made at the end of the
  // match.
  Time::SetTimeScale(0.5f);
  match().MainMenuButton();
  EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(PartyMatchTest, RestartReplaysTheSameMatchWithTheSetUpAndTournamentKeys) {
  StartAndPlay(Elimination(), 3, 1, true);
  // These two stand for the progress of a running tournament, which a replay must leave as it is.
  PlayerPrefs::SetInt("RedPlayerCount", 5);
  PlayerPrefs::SetInt("TournamentLevelCount", 1);
  game<testing::FakeEliminationGame>().Knockout(0);
  match().RestartButton();
  Frames(2);  // the scene reloads at the end of a frame and starts at the next
  EXPECT_EQ(engine().activeSceneName(), "FakeGame");
  EXPECT_FALSE(match().IsGameOver);  // a fresh match
  EXPECT_EQ(PlayerPrefs::GetInt("PlayerNumers"), 3);
  EXPECT_EQ(PlayerPrefs::GetInt("NeedBot"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("IsCups"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("RedPlayerCount"), 5);
  EXPECT_EQ(PlayerPrefs::GetInt("TournamentLevelCount"), 1);
  // Three humans and one bot: the knocked-out red player is back as well.
  EXPECT_EQ(match().ActivePlayers.size(), 4u);
}

TEST_F(PartyMatchTest, TheMenuButtonClearsTheSetUpAndReopensTheGamesMapPanel) {
  StartAndPlay(Race(), 2, 1, true);
  PlayerPrefs::SetInt("GameMode", 1);
  PlayerPrefs::SetInt("RedNewCount", 3);
  game<testing::FakeRaceGame>().Finish(0);
  match().MainMenuButton();
  // The static carries the map number of the rules, 4, across the scene change. The menu opens
  // that panel and sets the value back to 0, so a later visit starts on the normal view.
  EXPECT_EQ(MenuController::isOpenMap, 4);
  Frames(2);
  ASSERT_EQ(engine().activeSceneName(), "menu");
  MenuController& menu = *MenuController::instance;
  EXPECT_EQ(MenuController::isOpenMap, 0);  // consumed once
  EXPECT_FALSE(menu.Cam[0]->activeSelf());
  EXPECT_TRUE(menu.Cam[4]->activeSelf());
  // The player count goes back to 1 instead of being removed, while the other set-up keys are
  // deleted.
  EXPECT_EQ(PlayerPrefs::GetInt("PlayerNumers"), 1);
  for (const char* key : {"NeedBot", "GameMode", "IsCups", "RedNewCount"})
    EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
}

}  // namespace
}  // namespace sg
