/*
 * Checks the pure scoring rules that turn the outcome of a match into winners, a tie flag and
 * points, without an engine or a scene. Points and flags are arrays indexed by colour: red, blue,
 * green, yellow. The slot table passed in decides how many take part and so which scale of place
 * points applies. Most tests are tables of cases, with one row for each situation.
 */
#include <gtest/gtest.h>

#include "party/framework/match_scoring.h"

namespace sg {
namespace {

using Points = std::array<int, 4>;
using Flags = std::array<bool, 4>;

const SlotTable kTwo = SlotTable::For(2, 0);    // red, blue
const SlotTable kThree = SlotTable::For(3, 0);  // red, blue, green
const SlotTable kFour = SlotTable::For(1, 0);   // one human and three bots

// Four participants earn 3, 2, 1, 0, three earn 3, 2, 0 and two earn 3, 0: the last place gets
// nothing whatever the number.
TEST(MatchScoringTest, PlacePointsByNumberOfParticipants) {
  EXPECT_EQ(MatchScoring::PlacePoints(4, 1), 3);
  EXPECT_EQ(MatchScoring::PlacePoints(4, 2), 2);
  EXPECT_EQ(MatchScoring::PlacePoints(4, 3), 1);
  EXPECT_EQ(MatchScoring::PlacePoints(4, 4), 0);
  EXPECT_EQ(MatchScoring::PlacePoints(3, 1), 3);
  EXPECT_EQ(MatchScoring::PlacePoints(3, 2), 2);
  EXPECT_EQ(MatchScoring::PlacePoints(3, 3), 0);
  EXPECT_EQ(MatchScoring::PlacePoints(2, 1), 3);
  EXPECT_EQ(MatchScoring::PlacePoints(2, 2), 0);
  EXPECT_EQ(MatchScoring::PlacePoints(3, 4), 0);  // no fourth place among three
}

TEST(MatchScoringTest, EliminationPlacesFollowTheReverseOfTheDropOutOrder) {
  // Each inner list holds the colours that fell in one frame, earliest first; survivor is -1 for a
  // draw. In the first row green falls first (0), then red (1), then yellow (2), and blue survives
  // (3). With {3, 1} falling together, two colours outlast them, so both are third with 1 point.
  struct Case {
    const char* what;
    SlotTable slots;
    std::vector<std::vector<int>> groups;
    int survivor;
    Points points;
  };
  const Case cases[] = {
      {"N=4", kFour, {{2}, {0}, {3}}, 1, {1, 3, 0, 2}},
      {"N=3", kThree, {{1}, {2}}, 0, {3, 0, 2, 0}},
      {"N=2", kTwo, {{0}}, 1, {0, 3, 0, 0}},
      {"N=4, two out in one frame share third", kFour, {{3, 1}, {2}}, 0, {3, 1, 2, 1}},
      {"N=4, draw: the last to fall earn nothing", kFour, {{3}, {1}, {0, 2}}, -1, {0, 1, 0, 0}},
      {"N=2, draw", kTwo, {{0, 1}}, -1, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    const MatchResult r = MatchScoring::Elimination(c.slots, c.groups, c.survivor);
    EXPECT_EQ(r.points, c.points) << c.what;
    EXPECT_EQ(r.tie, c.survivor < 0) << c.what;
    // A draw has no survivor, and -1 would index outside the flags.
    if (c.survivor >= 0) {
      Flags winners{};
      winners[c.survivor] = true;
      EXPECT_EQ(r.winners, winners) << c.what;
    }
  }
}

TEST(MatchScoringTest, ScoreGamesRankOnlyTheColoursTakingPartAndShareTiedPlaces) {
  // Scores 9, 2, 2, 1 give 3, 2, 2, 0: the tied pair shares second place, and yellow is fourth,
  // not third. A shared lead is not a tie in the sense of the flag, as it simply has several
  // winners; tie is set when nobody scored.
  struct Case {
    const char* what;
    SlotTable slots;
    Points scores;
    bool tie;
    Flags winners;
    Points points;
  };
  const Case cases[] = {
      {"N=4 single winner", kFour, {5, 9, 2, 7}, false, {0, 1, 0, 0}, {1, 3, 0, 2}},
      {"N=3 single winner", kThree, {1, 4, 6, 0}, false, {0, 0, 1, 0}, {0, 2, 3, 0}},
      {"N=2 single winner", kTwo, {3, 8, 0, 0}, false, {0, 1, 0, 0}, {0, 3, 0, 0}},
      {"N=4 nobody scored", kFour, {0, 0, 0, 0}, true, {}, {0, 0, 0, 0}},
      {"N=2 nobody scored", kTwo, {0, 0, 0, 0}, true, {}, {0, 0, 0, 0}},
      {"N=4 two tied winners", kFour, {6, 6, 1, 3}, false, {1, 1, 0, 0}, {3, 3, 0, 1}},
      {"N=3 two tied winners", kThree, {2, 5, 5, 0}, false, {0, 1, 1, 0}, {0, 3, 3, 0}},
      {"N=2 two tied winners", kTwo, {4, 4, 0, 0}, false, {1, 1, 0, 0}, {3, 3, 0, 0}},
      {"N=4 tie below the top", kFour, {9, 2, 2, 1}, false, {1, 0, 0, 0}, {3, 2, 2, 0}},
      // Yellow does not take part: its zero is no place of the three.
      {"N=3 last place is third", kThree, {5, 0, 3, 0}, false, {1, 0, 0, 0}, {3, 0, 2, 0}},
      {"N=3 with a stray score", kThree, {1, 2, 3, 99}, false, {0, 0, 1, 0}, {0, 2, 3, 0}},
  };
  for (const Case& c : cases) {
    const MatchResult r = MatchScoring::Score(c.slots, c.scores);
    EXPECT_EQ(r.tie, c.tie) << c.what;
    EXPECT_EQ(r.winners, c.winners) << c.what;
    EXPECT_EQ(r.points, c.points) << c.what;
  }
}

TEST(MatchScoringTest, TeamGamesCreditEachColourWithItsTeamsResult) {
  // The first score is that of red and yellow, the second that of blue and green.
  const MatchResult red = MatchScoring::Team(kFour, 3, 1);
  EXPECT_FALSE(red.tie);
  EXPECT_EQ(red.winners, (Flags{true, false, false, true}));
  EXPECT_EQ(red.points, (Points{3, 0, 0, 3}));
  const MatchResult blue = MatchScoring::Team(kTwo, 0, 2);
  EXPECT_EQ(blue.winners, (Flags{false, true, false, false}));  // green does not play
  // Points follow the team, so green gets 3 here although its winner flag above stays false.
  EXPECT_EQ(blue.points, (Points{0, 3, 3, 0}));
  const MatchResult draw = MatchScoring::Team(kFour, 1, 1);
  EXPECT_TRUE(draw.tie);
  EXPECT_EQ(draw.winners, (Flags{}));
  EXPECT_EQ(draw.points, (Points{0, 0, 0, 0}));
}

TEST(MatchScoringTest, FinishingOrderGivesThePlacesInTurn) {
  // Places are counted over distinct cars on the scale of the slot table. For {1, 1, 2} among
  // four, blue is first with 3 and green second with 2, since the repeated blue uses up no place.
  struct Case {
    SlotTable slots;
    std::vector<int> order;
    Points points;
  };
  const Case cases[] = {
      {kFour, {2, 0, 3, 1}, {2, 0, 3, 1}},
      {kThree, {1, 2, 0}, {0, 3, 2, 0}},
      {kTwo, {1, 0}, {0, 3, 0, 0}},
      {kFour, {3, 1}, {0, 2, 0, 3}},     // two cars exploded: they earn nothing
      {kFour, {1, 1, 2}, {0, 3, 2, 0}},  // a car reported twice is placed once
  };
  for (const Case& c : cases) {
    const MatchResult r = MatchScoring::FinishingOrder(c.slots, c.order);
    EXPECT_EQ(r.points, c.points);
    Flags winners{};
    // The first car in the order is the winner, so no row may have an empty order.
    winners[c.order.front()] = true;
    EXPECT_EQ(r.winners, winners);
  }
}

}  // namespace
}  // namespace sg
