/*
 * Plays short scripted matches in a fake scene and checks the result line that each writes to the
 * event log, then checks the line's writer and parser on their own. The fixture collects log lines
 * through an event sink. Play stores the rules and the menu's preferences, loads the scene and
 * lets it run; a case's steps then bring the match to its end. The line is compared as text, and
 * its parsed form with the match's own entries.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/result_line.h"
#include "party/framework/menu_controller.h"
#include "party/framework/party_match.h"
#include "party/support/fake_match_scene.h"
#include "platform/core/game_object.h"
#include "platform/log/log.h"
#include "platform/prefs/pref_store.h"
#include "support/engine_fixture.h"

namespace sg {
namespace {

using testing::FakeEliminationGame;
using testing::FakeMatchScene;
using testing::FakeRaceGame;
using testing::FakeScoreGame;
using testing::FakeTeamGame;

class MatchResultLineTest : public testing::EngineFixture {
 public:
  // The cases' steps drive the fixture through a reference.
  using EngineFixture::Frame;
  using EngineFixture::Frames;
  using EngineFixture::RunSeconds;

  MatchResultLineTest() : EngineFixture(testing::FakeMatchBuildList()) {
    sink_ = Log::AddEventSink([this](std::string_view line) { lines.emplace_back(line); });
  }
  // The sink's lambda holds this fixture's address, so it has to go before the fixture does. The
  // rules are static and would otherwise carry over into the next test.
  ~MatchResultLineTest() override {
    Log::RemoveEventSink(sink_);
    FakeMatchScene::rules = {};
  }
  // Rules and preferences are stored before the scene loads, so that the new match finds them.
  // Only a score match gets a length; the other kinds end through the steps of their case.
  void Play(MatchKind kind, int humans, int needBot, bool tournament) {
    MatchRules rules;
    rules.kind = kind;
    rules.matchLength = kind == MatchKind::kScore ? 5 : 0;
    FakeMatchScene::rules = rules;
    PlayerPrefs::SetInt("PlayerNumers", humans);
    PlayerPrefs::SetInt("NeedBot", needBot);
    PlayerPrefs::SetInt("IsCups", tournament ? 1 : 0);
    engine().LoadSceneNow(0);
    Frame();
    RunSeconds(1.25);
  }
  PartyMatch& match() { return FakeMatchScene::Match(); }
  template <class Game>
  Game& game() {
    // The result of GetComponent is dereferenced unchecked, so Game must be the fake that belongs
    // to the kind last given to Play.
    return *GameObject::Find("Main Camera")->GetComponent<Game>();
  }

  std::vector<std::string> lines;

 private:
  int sink_ = 0;
};

// One row per kind of match: what happens, and the line the end of the match writes.
TEST_F(MatchResultLineTest, EveryKindOfMatchWritesOneLineWithEveryParticipant) {
  struct Case {
    const char* what;
    MatchKind kind;
    int humans, needBot;
    bool tournament;
    std::function<void(MatchResultLineTest&)> play;
    std::string line;
  };
  const Case cases[] = {
      {"elimination: yellow, then blue and green in one frame", MatchKind::kElimination, 1, 0, true,
       [](MatchResultLineTest& t) {
         // Yellow falls alone and is fourth. Blue and green fall in the same frame with only red
         // outlasting them, so both are second with 2 points, and third place stays empty.
         t.game<FakeEliminationGame>().Knockout(3);
         t.Frame();
         t.game<FakeEliminationGame>().Knockout(1);
         t.game<FakeEliminationGame>().Knockout(2);
         t.Frames(2);
       },
       "result FakeGame | place=1 points=3 name=PlayerRed | place=2 points=2 name=PlayerBlue | "
       "place=2 points=2 name=PlayerGreen | place=4 points=0 name=PlayerYellow"},
      {"score: a tie for second below the leader", MatchKind::kScore, 4, 0, false,
       [](MatchResultLineTest& t) {
         // Nothing ends this match by hand: the 5 s here, on top of the 1.25 s in Play, outlast
         // the match length of 5.
         t.game<FakeScoreGame>().Score(2, 5);
         t.game<FakeScoreGame>().Score(0, 2);
         t.game<FakeScoreGame>().Score(3, 2);
         t.RunSeconds(5);
       },
       "result FakeGame | place=1 score=5 points=3 name=PlayerGreen | place=2 score=2 points=2 "
       "name=PlayerRed | place=2 score=2 points=2 name=PlayerYellow | place=4 score=0 points=0 "
       "name=PlayerBlue"},
      {"team: blue and green score three", MatchKind::kTeam, 4, 0, true,
       [](MatchResultLineTest& t) {
         // Goal takes a team, not a colour: 1 is blue and green, 0 is red and yellow. The 2:1
         // gives each colour its team's score, and the losers are placed second, not third.
         t.game<FakeTeamGame>().Goal(1);
         t.game<FakeTeamGame>().Goal(0);
         t.game<FakeTeamGame>().Goal(1);
         t.match().GameOver();
       },
       "result FakeGame | place=1 score=2 points=3 name=PlayerBlue | place=1 score=2 points=3 "
       "name=PlayerGreen | place=2 score=1 points=0 name=PlayerRed | place=2 score=1 points=0 "
       "name=PlayerYellow"},
      {"race in a tournament: every car's place", MatchKind::kFinishingOrder, 2, 0, true,
       [](MatchResultLineTest& t) {
         t.game<FakeRaceGame>().Finish(1);
         t.game<FakeRaceGame>().Finish(0);
       },
       "result FakeGame | place=1 points=3 name=PlayerBlue | place=2 points=0 name=PlayerRed"},
      {"race outside a tournament: the winner, and the rest still on the track",
       MatchKind::kFinishingOrder, 1, 0, false,
       [](MatchResultLineTest& t) { t.game<FakeRaceGame>().Finish(2); },
       "result FakeGame | place=1 points=3 name=PlayerGreen | place=2 points=0 name=PlayerRed | "
       "place=2 points=0 name=PlayerBlue | place=2 points=0 name=PlayerYellow"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // All cases share one fixture and one sink. Clearing before Play also means that the single
    // line expected below covers loading, playing and the half second after the end.
    lines.clear();
    Play(c.kind, c.humans, c.needBot, c.tournament);
    c.play(*this);
    RunSeconds(0.5);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], c.line);
    const std::optional<ParsedResult> parsed = ParseResultLine(lines[0]);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->entries, match().ResultEntries());
  }
}

TEST(ResultLineTest, ReadsBackWhatItWritesAndNothingElse) {
  // The first entry has neither score nor points, so both fields are left out; the second has 0
  // points, which is still written. The bar in its name becomes a slash, because bars separate the
  // entries, so that name does not read back unchanged.
  const std::vector<ResultEntry> entries = {
      {"叫我第一名", 1, std::nullopt, std::nullopt},
      {"a | b name", 2, 7, 0},
  };
  const std::string line = FormatResultLine("lvl 3", entries);
  EXPECT_EQ(line,
            "result lvl 3 | place=1 name=叫我第一名 | place=2 score=7 points=0 name=a / b name");
  const std::optional<ParsedResult> parsed = ParseResultLine("12.500 " + line);
  ASSERT_TRUE(parsed.has_value());
  EXPECT_EQ(parsed->game, "lvl 3");
  ASSERT_EQ(parsed->entries.size(), 2u);
  EXPECT_EQ(parsed->entries[0], entries[0]);
  EXPECT_EQ(parsed->entries[1].name, "a / b name");
  // Refused in turn: a word between the time and "result", a blank game name, a place that is no
  // number, a missing place, and a different kind of line.
  for (const char* other : {"12.0 log result x | place=1 name=a", "result  | place=1 name=a",
                            "result x | place=one name=a", "result x | name=a", "scene menu 3"})
    EXPECT_FALSE(ParseResultLine(other).has_value()) << other;
}

}  // namespace
}  // namespace sg
