// The button box's rules on the real "BoxGame" scene: the box's faces, one score per open
// window, the punch and its dizziness, the fist that really reaches the button, the end.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "party/box_game/box_game_fixture.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/ui/rect_transform.h"

namespace sg {
namespace {

using testing::BoxGameFixture;

class BoxGameRulesTest : public BoxGameFixture {};

// Closed until the match starts; then a new face every 0.2 s, every face as often as the others,
// its value the one the box scores.
TEST_F(BoxGameRulesTest, TheBoxFlickersThroughItsFiveFacesEveryFifthOfASecond) {
  StartBoxGame();
  RunSeconds(1.1);
  EXPECT_EQ(ShownFace(), -1) << "no face before the match starts";
  EXPECT_FALSE(box().IsOpen());
  RunToStart();
  ASSERT_TRUE(box().IsOpen());

  const std::map<int, int> values = {{0, 1}, {1, 2}, {2, 3}, {3, 5}, {4, -5}};
  std::array<int, 5> seen{};
  int changes = 0;
  double last = -1;
  std::vector<double> gaps;
  for (int frame = 0; frame < 60 * 20; ++frame) {
    const float before = box().PressTimer;
    Frame();
    if (box().PressTimer < before) {
      ++changes;
      const double now = engine().time().time;
      if (last >= 0)
        gaps.push_back(now - last);
      last = now;
    }
    const int face = ShownFace();
    ASSERT_GE(face, 0);
    EXPECT_EQ(box().BlockCount, values.at(face));
    EXPECT_EQ(box().IsBomb, face == 4);
    ++seen[size_t(face)];
  }
  for (double gap : gaps)
    EXPECT_NEAR(gap, 0.2, 1.5 / 60) << "a face stays about 0.2 s";
  EXPECT_NEAR(changes, 100, 10);
  for (int face = 0; face < 5; ++face)
    EXPECT_NEAR(seen[size_t(face)], 60 * 20 / 5, 60 * 20 / 5 / 3) << "face " << face;
}

// The first hit of an open window takes the value; a second hit in the same window only
// presses its button. 0.8 s later the box opens again and the lamp goes out.
TEST_F(BoxGameRulesTest, OneScorePerOpenWindow) {
  StartBoxGame();
  RunToStart();
  Frame();
  const int value = box().BlockCount;
  box().PressCount = 2;
  box().BoxButton();
  box().PressCount = 1;
  box().BoxButton();
  EXPECT_EQ(match().ColorCount, (std::array<int, 4>{0, 0, value, 0}));
  EXPECT_TRUE(LampLit(2));
  EXPECT_FALSE(LampLit(1));
  EXPECT_FALSE(box().IsOpen());

  const int shown = ShownFace();
  RunSeconds(0.75);
  EXPECT_FALSE(box().IsOpen());
  EXPECT_EQ(ShownFace(), shown) << "the face holds while the box is closed";
  RunSeconds(0.1);
  EXPECT_TRUE(box().IsOpen());
  EXPECT_FALSE(LampLit(2));
}

// Fists that reach their buttons in the same physics step: one of them scores, drawn with equal
// odds, so the order of the physics' reports favours no colour.
TEST_F(BoxGameRulesTest, HitsInTheSameStepShareTheWindowFairly) {
  StartBoxGame();
  RunToStart();
  std::array<int, 4> wins{};
  for (int window = 0; window < 40; ++window) {  // 34 s of the 40
    RunSeconds(0.85);
    ASSERT_TRUE(box().IsOpen());
    const std::array<int, 4> before = match().ColorCount;
    for (int slot : {0, 3})
      box().Hit(slot);
    Frame();
    int scorers = 0;
    for (int slot = 0; slot < 4; ++slot) {
      if (match().ColorCount[size_t(slot)] != before[size_t(slot)]) {
        ++scorers;
        ++wins[size_t(slot)];
      }
    }
    EXPECT_EQ(scorers, 1);
    EXPECT_FALSE(box().IsOpen());
  }
  EXPECT_EQ(wins[1] + wins[2], 0);
  EXPECT_GT(wins[0], 10);
  EXPECT_GT(wins[3], 10);
}

TEST_F(BoxGameRulesTest, TheBombCostsFivePointsAndScoresGoBelowZero) {
  StartBoxGame();
  RunToStart();
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(box().IsOpen());
    box().BlockCount = -5;
    box().IsBomb = true;
    box().PressCount = 3;
    box().BoxButton();
    RunSeconds(0.85);
  }
  EXPECT_EQ(match().ColorCount[3], -10);
  struct Case {
    int value;
    const char* text;
  } cases[] = {{1, "+1"}, {2, "+2"}, {3, "+3"}, {5, "+5"}, {-5, "-5"}};
  for (const Case& c : cases)
    EXPECT_EQ(BoxGameController::PopUpText(c.value), c.text);
}

// Punches at these times (seconds after the first): dizzy or not, and how many counted.
TEST_F(BoxGameRulesTest, TheDizzinessTable) {
  struct Case {
    std::vector<double> punches;
    bool dizzy;
    const char* why;
  } cases[] = {
      {{0, 0.5, 1.0, 1.5}, true, "four punches, each within 1 s"},
      {{0, 0.5, 1.0}, false, "three are not enough"},
      {{0, 0.5, 1.0, 2.2}, false, "the fourth comes too late"},
      {{0, 1.2, 1.7, 2.2, 2.7}, true, "a slow punch starts the count over"},
      {{0, 0.1, 0.2, 0.3, 0.4}, false, "a punch 0.15 s or less after the last is ignored"},
      {{0, 0.3, 0.6, 0.9}, true, "fast but not too fast"},
  };
  for (const Case& c : cases) {
    StartBoxGame();
    RunToStart();
    Boxplayer& red = Character(0);
    // A slow first punch, so that the count starts from nothing.
    RunSeconds(1.1);
    const double start = engine().time().time;
    for (double at : c.punches) {
      RunSeconds(start + at - engine().time().time);
      red.PressButton();
    }
    Frame();
    EXPECT_EQ(red.isDizzy(), c.dizzy) << c.why;
    EXPECT_EQ(red.Dizzy->activeSelf(), c.dizzy) << c.why;
    if (c.dizzy) {
      EXPECT_FALSE(red.IsMove);
      const float timer = red.Timer;
      red.PressButton();
      EXPECT_EQ(red.Timer, timer) << "a dizzy character cannot punch";
      RunSeconds(2.9);
      EXPECT_TRUE(red.isDizzy());
      RunSeconds(0.15);
      EXPECT_FALSE(red.isDizzy()) << "3 s of stars";
      EXPECT_TRUE(red.IsMove);
      EXPECT_EQ(red.PunchCount, 0);
    }
  }
}

// A human's punch is not a bot's, and the other way round.
TEST_F(BoxGameRulesTest, HumansAndBotsPunchOnlyTheirOwnWay) {
  StartBoxGame({.playerNumers = 1});
  RunToStart();
  Boxplayer& human = Character(0);
  Boxplayer& bot = Character(1);
  ASSERT_FALSE(human.IsAIPlayer);
  ASSERT_TRUE(bot.IsAIPlayer);
  RunSeconds(0.5);
  human.AiButton();
  EXPECT_GT(human.Timer, 0.3f) << "a bot's punch does nothing to a human";
  human.PressButton();
  EXPECT_EQ(human.Timer, 0);
  bot.RandomCount = 100;  // no punch of its own now
  RunSeconds(0.5);
  bot.PressButton();
  EXPECT_GT(bot.Timer, 0.3f);
  bot.AiButton();
  EXPECT_EQ(bot.Timer, 0);
  EXPECT_GE(bot.RandomCount, 0.3f);
  EXPECT_LE(bot.RandomCount, 3.7f);
}

// Through the real animation and physics, at every station (the right-hand stations punch with
// the left hand): the punch carries the fist into the button, which takes the box's value for
// the colour, pushes the cap in and lets it back after 0.2 s.
TEST_F(BoxGameRulesTest, APunchReachesTheButtonAndScoresTheFaceShown) {
  StartBoxGame();
  RunToStart();
  for (int slot = 0; slot < 4; ++slot) {
    RunSeconds(1.0);  // the box is open again
    Boxplayer& character = Character(slot);
    const Vec3 rest = character.ButtonObject->transform().localPosition();
    ASSERT_TRUE(box().IsOpen());
    box().PressTimer = -10;  // hold the face still while the fist travels
    const int value = box().BlockCount;
    const std::array<int, 4> before = match().ColorCount;
    character.PressButton();
    bool pressed = false;
    for (int frame = 0; frame < 30 && match().ColorCount == before; ++frame) {
      Frame();
      pressed = pressed || character.ButtonObject->transform().localPosition() != rest;
    }
    std::array<int, 4> expected = before;
    expected[size_t(slot)] += value;
    EXPECT_EQ(match().ColorCount, expected) << "slot " << slot;
    EXPECT_TRUE(pressed || character.ButtonObject->transform().localPosition() != rest);
    EXPECT_TRUE(LampLit(slot));
    RunSeconds(0.25);
    EXPECT_EQ(character.ButtonObject->transform().localPosition(), rest);
  }
  // Without punches the fists stay clear of the buttons, through whole loops of the idle sway.
  const std::array<int, 4> scores = match().ColorCount;
  RunSeconds(6);
  EXPECT_EQ(match().ColorCount, scores);
}

// Nothing scores once the match is over: the box does not reopen, a punch only presses.
TEST_F(BoxGameRulesTest, NobodyScoresAfterTheEnd) {
  StartBoxGame();
  RunToStart();
  box().PressCount = 0;
  box().BoxButton();  // red scores and the box closes for 0.8 s
  const std::array<int, 4> scores = match().ColorCount;
  match().GameOver();
  RunSeconds(1.0);  // the reopening falls after the end
  EXPECT_FALSE(box().IsOpen());
  box().PressCount = 1;
  box().BoxButton();
  Character(1).PressButton();
  RunSeconds(1.0);
  EXPECT_EQ(match().ColorCount, scores);
  EXPECT_FALSE(Character(1).IsMove) << "the characters stop with the match";
}

// The 40 s clock ends the match; the best score wins, and a best of 0 is a draw even when
// others are below it.
TEST_F(BoxGameRulesTest, TheClockEndsTheMatchAndTheBestScoreWins) {
  struct Case {
    std::array<int, 4> scores;
    std::array<bool, 4> banners;
    bool tie;
    std::array<int, 4> keys;
  } cases[] = {
      {{3, 5, 1, 0}, {false, true, false, false}, false, {2, 3, 1, 0}},
      {{5, 5, 1, 0}, {true, true, false, false}, false, {3, 3, 1, 0}},
      {{0, 0, 0, 0}, {}, true, {0, 0, 0, 0}},
      {{0, -5, 0, -10}, {}, true, {0, 0, 0, 0}},
      {{-5, -10, -5, -15}, {true, false, true, false}, false, {3, 1, 3, 0}},
  };
  for (const Case& c : cases) {
    StartBoxGame({.playerNumers = 4, .tournament = true});
    RunToStart();
    for (int slot = 0; slot < 4; ++slot)
      match().AddScore(slot, c.scores[size_t(slot)]);
    RunSeconds(39.5);
    EXPECT_FALSE(match().IsGameOver);
    RunSeconds(0.6);
    ASSERT_TRUE(match().IsGameOver);
    EXPECT_EQ(Banners(), c.banners);
    EXPECT_EQ(TieShown(), c.tie);
    EXPECT_EQ(ResultKeys(), c.keys);
  }
}

// Two players without bots: only red and blue stand at their buttons.
TEST_F(BoxGameRulesTest, ColoursThatDoNotPlayHaveNoStation) {
  StartBoxGame({.playerNumers = 2, .needBot = 0});
  for (int slot = 0; slot < 4; ++slot) {
    const bool plays = slot < 2;
    EXPECT_EQ(match().Player[size_t(slot)]->activeInHierarchy(), plays);
    EXPECT_EQ(box().Stations[size_t(slot)]->activeSelf(), plays);
  }
}

}  // namespace
}  // namespace sg

namespace sg {
namespace {

// Each player punches with both keys of its keyboard set, its gamepad's action button and a
// touch on its corner's ring: one punch per press, only its own character, none while held.
TEST_F(BoxGameRulesTest, EveryPlayerPunchesWithItsKeysItsGamepadAndItsRing) {
  StartBoxGame();
  RunToStart();
  InputState& input = engine().input();
  for (int slot = 0; slot < 4; ++slot) {
    SCOPED_TRACE(slot);
    const KeyboardSet& keys = kKeyboardSets[slot];
    GameObject* corner = GameObject::Find("PlayerJoystick" + std::to_string(slot + 1));
    ASSERT_NE(corner, nullptr);
    const ScreenRect ring = corner->GetComponent<RectTransform>()->screenRect();
    struct Way {
      const char* name;
      std::function<void(bool)> press;
    } ways[] = {
        {"first key",
         [&](bool down) { down ? input.KeyDown(keys.action1) : input.KeyUp(keys.action1); }},
        {"second key",
         [&](bool down) { down ? input.KeyDown(keys.action2) : input.KeyUp(keys.action2); }},
        {"gamepad", [&](bool down) { input.SetGamepadAction(slot, down); }},
        {"touch",
         [&](bool down) {
           down ? input.PointerDown(slot + 1, ring.center())
                : input.PointerUp(slot + 1, ring.center());
         }},
    };
    for (const Way& way : ways) {
      RunSeconds(1.2);  // past the guard and the dizziness window
      std::array<float, 4> timers{};
      for (int s = 0; s < 4; ++s)
        timers[size_t(s)] = Character(s).Timer;
      way.press(true);
      Frames(2);
      EXPECT_LT(Character(slot).Timer, 0.05f) << way.name << ": punched";
      for (int other = 0; other < 4; ++other) {
        if (other != slot) {
          EXPECT_GT(Character(other).Timer, timers[size_t(other)]) << way.name << ", " << other;
        }
      }
      RunSeconds(0.3);  // held: no second punch
      EXPECT_GT(Character(slot).Timer, 0.25f) << way.name << ": held";
      way.press(false);
      Frames(2);
    }
  }
}

// Two players without bots: only red and blue are ranked; the loser of two gets 0, and a best
// score of 0 is a draw however far below it the other is.
TEST_F(BoxGameRulesTest, TwoPlayersAreRankedAmongThemselves) {
  struct Case {
    std::array<int, 2> scores;
    bool tie;
    std::array<int, 4> keys;
  } cases[] = {{{2, -5}, false, {3, 0, 0, 0}},
               {{0, -5}, true, {0, 0, 0, 0}},
               {{-5, -3}, false, {0, 3, 0, 0}}};
  for (const Case& c : cases) {
    StartBoxGame({.playerNumers = 2, .needBot = 0, .tournament = true});
    RunToStart();
    match().AddScore(0, c.scores[0]);
    match().AddScore(1, c.scores[1]);
    RunSeconds(40.1);
    ASSERT_TRUE(match().IsGameOver);
    EXPECT_EQ(TieShown(), c.tie);
    EXPECT_EQ(ResultKeys(), c.keys);
  }
}

}  // namespace
}  // namespace sg
