/*
 * Checks the course tables first as plain data and then by racing them. The data tests walk the
 * levels for geometry that would break a race and for a rising difficulty. The race test loads
 * each level with every runner on autopilot, samples positions once a second to catch a stuck
 * runner, and then checks that one runner is left.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "games/human_race/character_movement.h"
#include "games/human_race/human_race_game.h"
#include "games/human_race/levels/levels.h"
#include "games/human_race/place_manager.h"
#include "support/engine_fixture.h"

namespace sg {
namespace {

using course::Course;
using course::Rect;

// Shared edges count as inside, so a block may touch the border of its course.
bool Inside(const Rect& inner, const Rect& outer) {
  return inner.x0 >= outer.x0 && inner.x1 <= outer.x1 && inner.y0 >= outer.y0 &&
         inner.y1 <= outer.y1;
}

// What makes a course harder for a bot: chances to miss, pads to time, things that move.
int Obstacles(const Course& c) {
  // Pads and movers count one each, and a jump zone only when a bot can miss it. Two pads, one
  // mover and zones of 100 and 60 give 4.
  int n = int(c.pads.size() + c.movers.size());
  for (const auto& z : c.jumps)
    n += z.probability < 100 ? 1 : 0;
  return n;
}

TEST(CoursesTest, EveryCourseIsWellFormed) {
  // Levels are numbered from 1, so the last one is kHumanLevelCount itself.
  for (int level = 1; level <= kHumanLevelCount; ++level) {
    const Course& c = HumanCourse(level);
    SCOPED_TRACE(c.title);
    EXPECT_EQ(c.title, "lvl " + std::to_string(level));
    EXPECT_TRUE(Inside(c.finish, c.bounds));
    // The race runs towards smaller x, so the start has to lie beyond the finish's right edge,
    // with half a unit to spare.
    EXPECT_GT(c.start.x, c.finish.x1 + 0.5f) << "the runners start past the finish line";
    bool onFloor = false;
    for (const auto& b : c.blocks) {
      EXPECT_TRUE(Inside(b.rect, c.bounds));
      // The block's top must equal the start height exactly, with no tolerance, and the start must
      // lie strictly between its ends.
      onFloor =
          onFloor || (b.rect.y1 == c.start.y && b.rect.x0 < c.start.x && c.start.x < b.rect.x1);
    }
    EXPECT_TRUE(onFloor) << "the start stands on a floor";
    // The room a waiting runner takes up: 0.8 wide, 1 high, standing on the start point.
    const Rect startSpot{c.start.x - 0.4f, c.start.y, c.start.x + 0.4f, c.start.y + 1};
    for (const auto& z : c.jumps) {
      EXPECT_TRUE(Inside(z.rect, c.bounds));
      EXPECT_GE(z.probability, 0);
      EXPECT_LE(z.probability, 100);
      EXPECT_FALSE(z.rect.Overlaps(startSpot)) << "a zone touched while frozen never fires again";
      for (const auto& b : c.blocks)
        EXPECT_FALSE(z.rect.Overlaps(b.rect)) << "zones sit against walls, not inside them";
    }
    for (const auto& t : c.turns)
      EXPECT_TRUE(Inside(t.rect, c.bounds));
    for (const auto& m : c.movers) {
      ASSERT_GE(m.path.size(), 2u);
      EXPECT_GT(m.speed, 0);
    }
  }
}

TEST(CoursesTest, EachCourseDiffersFromTheOneBeforeAndTheLastAsksTheMost) {
  for (int level = 2; level <= kHumanLevelCount; ++level) {
    const Course& before = HumanCourse(level - 1);
    const Course& c = HumanCourse(level);
    SCOPED_TRACE(c.title);
    bool differs = before.blocks.size() != c.blocks.size() || before.jumps.size() != c.jumps.size();
    // The loop runs only when both courses have equally many blocks, so the index is valid in
    // both.
    for (size_t i = 0; !differs && i < c.blocks.size(); ++i)
      differs = !(before.blocks[i].rect == c.blocks[i].rect);
    EXPECT_TRUE(differs);
    EXPECT_GE(c.bounds.height(), before.bounds.height()) << "courses only grow taller";
  }
  // The last level is held against each earlier one; the levels between need not get harder in
  // order.
  for (int level = 1; level < kHumanLevelCount; ++level)
    EXPECT_GT(Obstacles(HumanCourse(kHumanLevelCount)), Obstacles(HumanCourse(level))) << level;
}

// Every level raced by eight bots (the player's runner on autopilot): each lap ends, exactly one
// runner wins within the bound, and no runner ever stands still for long while the race runs.
class CourseRaceTest : public testing::EngineFixture, public ::testing::WithParamInterface<int> {
 protected:
  CourseRaceTest() : EngineFixture(HumanRaceScenes()) {}
};

TEST_P(CourseRaceTest, BotsFinishTheLevelWithOneWinner) {
  constexpr double kBoundSeconds = 200;
  constexpr int kStuckSeconds = 8;
  engine().autopilot = true;
  engine().LoadSceneNow(engine().BuildIndexOf("lvl " + std::to_string(GetParam())));
  RunSeconds(5);  // start delay and the runners' own wait
  // Keyed by instance id, so each runner keeps its own samples.
  std::map<uint64_t, std::vector<Vec3>> track;
  double t = 5;
  for (; t < kBoundSeconds && !PlaceManager::instance->winnerFound(); t += 1) {
    RunSeconds(1);
    for (CharacterMovement* r : GameObject::FindObjectsOfType<CharacterMovement>()) {
      if (r->freeze)
        continue;
      auto& samples = track[r->instanceId()];
      samples.push_back(r->transform().position());
      // Eight steps need nine samples, so the check starts with the ninth and i - 1 never falls
      // below the first.
      if (samples.size() > size_t(kStuckSeconds)) {
        // Adds up the steps instead of measuring from first to last sample, so a runner going back
        // and forth counts as moving.
        float path = 0;
        for (size_t i = samples.size() - kStuckSeconds; i < samples.size(); ++i)
          path += Vec3::Distance(samples[i - 1], samples[i]);
        EXPECT_GT(path, 0.3f) << r->gameObject().name() << " stuck at " << samples.back().x << ","
                              << samples.back().y << " t=" << t;
      }
    }
  }
  ASSERT_TRUE(PlaceManager::instance->winnerFound()) << "no winner after " << kBoundSeconds << " s";
  // Lets the runners knocked out last be removed before the count.
  RunSeconds(1);
  EXPECT_EQ(GameObject::FindObjectsOfType<CharacterMovement>().size(), 1u);
  EXPECT_EQ(PlaceManager::instance->necesaryLapLife, 7) << "one lap end per knocked-out runner";
}

// The range leaves out its end, hence the + 1 to reach the last level.
INSTANTIATE_TEST_SUITE_P(AllLevels, CourseRaceTest, ::testing::Range(1, kHumanLevelCount + 1),
                         [](const auto& info) { return "lvl" + std::to_string(info.param); });

}  // namespace
}  // namespace sg
