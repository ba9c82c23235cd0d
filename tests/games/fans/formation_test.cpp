/*
 * Checks the offsets at which fans stand round a character, the scattering of free fans over the
 * field, and how TakeSlot hands the offsets out. The plain tests read the layout functions
 * directly; the fixture tests open the real scene and either call TakeSlot themselves or let Give
 * make free fans join. NextSlot is the state they share: it picks the offset, decides when the
 * body grows and, past the kept slots, makes a fan leave again.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "games/fans/field/field_layout.h"
#include "games/fans/field/formation.h"
#include "games/fans/l_camera_follow.h"
#include "tests/games/fans/fans_match.h"

namespace sg {
namespace {

using testing::FansMatchTest;

TEST(FansFormation, HoldsEveryKeptSlotApartAndClearOfAFullyGrownCharacter) {
  const std::vector<Vec2>& slots = fans_field::Formation();
  ASSERT_GT(slots.size(), size_t(ControlScript::kLastKeptSlot));
  std::set<std::pair<int, int>> seen;
  for (const Vec2& s : slots) {
    // Five growths of 1.2 make a body radius of 0.45 about 1.12.
    EXPECT_GE(s.Length(), 1.2f);
    // Offsets are compared in rounded hundredths, so near-equal ones count as the same place: x
    // values of 1.204 and 1.196 both become 120.
    EXPECT_TRUE(seen.insert({int(std::lround(s.x * 100)), int(std::lround(s.y * 100))}).second)
        << "two slots at " << s.x << ", " << s.y;
  }
}

TEST(FansField, ScattersTheFansAwayFromEveryStartAndInsideTheFence) {
  // The distance to the starts and the fence must hold for a sparse field as well as for a crowded
  // one.
  for (const int count : {100, 320, 1000}) {
    const fans_field::FieldLayout field = fans_field::LXZZField(count);
    EXPECT_EQ(field.fans.size(), size_t(count));
    ASSERT_EQ(field.entrants.size(), 8u);
    for (const Vec2& fan : field.fans) {
      EXPECT_LT(std::fabs(fan.x), field.halfSize);
      EXPECT_LT(std::fabs(fan.y), field.halfSize);
      for (const fans_field::Entrant& e : field.entrants)
        EXPECT_GT(Vec2::Distance(fan, e.start), 3.0f) << e.object;
    }
  }
}

// Which slot the n-th fan takes, and whether the character grows on it.
TEST_F(FansMatchTest, EachFanTakesTheNextSlotAndTheCharacterGrowsAtTheFiveCounts) {
  Open();
  ControlScript& ai = Control("AI1");
  GameObject& body = Part("AI1");
  const std::vector<Vec2>& list = ai.PlayerOffsetList;
  struct Case {
    int before;
    bool grows;
  };
  // Growth comes with the fan that brings the counter to 40, 80, 120, 160 or 200, so the slot
  // before each is 39, 79 and so on. Slots 200 and 201 are still kept but bring no growth.
  const Case cases[] = {{0, false},  {38, false}, {39, true},  {40, false},  {79, true},
                        {119, true}, {159, true}, {199, true}, {200, false}, {201, false}};
  for (const Case& c : cases) {
    // Setting the counter skips hundreds of joins. The scale carries over from row to row, so each
    // row compares with the scale just before its own call.
    ai.NextSlot = c.before;
    const Vec3 scaleBefore = ai.grownScale();
    const ControlScript::Slot slot = ai.TakeSlot(body);
    EXPECT_EQ(ai.NextSlot, c.before + 1) << c.before;
    EXPECT_FALSE(slot.leavesSoon) << c.before;
    EXPECT_EQ(slot.offset, list[size_t(c.before)]) << c.before;
    EXPECT_NEAR(ai.grownScale().y, scaleBefore.y * (c.grows ? 1.2f : 1), 1e-5f) << c.before;
  }
}

TEST_F(FansMatchTest, FansPastTheFormationJoinAnEarlySlotAndLeaveASecondLater) {
  Open();
  StartMatch();
  // Slot 201 is still kept, so the three joins use counts 202, 203 and 204 and all of them are
  // late.
  Control("AI2").NextSlot = 202;
  Give("AI2", 3);
  EXPECT_EQ(Control("AI2").NextSlot, 205);
  // Refs turn false once their fan is destroyed, which the check after the wait relies on; raw
  // pointers would dangle.
  std::vector<Ref<FollowTheCollidedPlayer>> late;
  for (FollowTheCollidedPlayer* fan : Fans()) {
    if (fan->target.get() != Character("AI2"))
      continue;
    late.emplace_back(fan);
    bool early = false;
    // Any offset from index 4 to 24 passes, so the test does not depend on which one was picked.
    for (int i = 4; i <= 24; ++i)
      early = early || fan->CurrentOffset == Control("AI2").PlayerOffsetList[size_t(i)];
    EXPECT_TRUE(early);
  }
  ASSERT_EQ(late.size(), 3u);
  RunSeconds(1.1);
  for (const Ref<FollowTheCollidedPlayer>& fan : late)
    EXPECT_FALSE(fan) << "still there after a second";
  // A fan that leaves does not give its number back.
  EXPECT_EQ(Control("AI2").NextSlot, 205);
}

// A formation shorter than the kept slots is treated like its end: nothing reads past it.
TEST_F(FansMatchTest, AShortFormationNeverReadsPastItsLastSlot) {
  Open();
  ControlScript& ai = Control("AI3");
  ai.PlayerOffsetList = {{1, 0}, {0, 1}, {-1, 0}};
  // Calls 0 to 2 use up the three offsets; calls 3 to 5 must reuse one of them and be marked as
  // leaving.
  for (int i = 0; i < 6; ++i) {
    const ControlScript::Slot slot = ai.TakeSlot(*ai.touchingPart);
    EXPECT_EQ(slot.leavesSoon, i >= 3) << i;
    bool inList = false;
    for (const Vec2& s : ai.PlayerOffsetList)
      inList = inList || s == slot.offset;
    EXPECT_TRUE(inList) << i;
  }
  ai.PlayerOffsetList.clear();
  const ControlScript::Slot none = ai.TakeSlot(*ai.touchingPart);
  EXPECT_TRUE(none.leavesSoon);
  // The counter goes up even with no offset to give: six calls before the clear and one after it.
  EXPECT_EQ(ai.NextSlot, 7);
}

TEST_F(FansMatchTest, ThePlayersGrowthBacksTheCameraOffAndTheFansStandRoundIt) {
  Open();
  StartMatch();
  const float y = LCameraFollow::newyoffset, z = LCameraFollow::newzoffset;
  // Forty fans bring exactly one growth, so both camera offsets are multiplied by 1.15 once.
  Give("Player", 40);
  EXPECT_NEAR(LCameraFollow::newyoffset, y * 1.15f, 1e-4f);
  EXPECT_NEAR(LCameraFollow::newzoffset, z * 1.15f, 1e-4f);
  // A computer character's growth leaves the camera alone.
  Give("AI1", 40);
  EXPECT_NEAR(LCameraFollow::newyoffset, y * 1.15f, 1e-4f);
  // Gives the body time to reach its new scale and the fans time to reach their places.
  RunSeconds(1.5);
  EXPECT_NEAR(Part("Player").transform().localScale().y, 1.2f, 1e-3f);
  const Vec3 at = Character("Player")->transform().position();
  for (FollowTheCollidedPlayer* fan : Fans()) {
    if (fan->target.get() != Character("Player"))
      continue;
    const Vec3 p = fan->transform().position();
    // Offsets lie on the ground plane, so an offset's y is added to the world z.
    EXPECT_NEAR(p.x, at.x + fan->CurrentOffset.x, 0.05f);
    EXPECT_NEAR(p.z, at.z + fan->CurrentOffset.y, 0.05f);
    EXPECT_EQ(fan->mainTexture(), Control("Player").mainTexture);
  }
  EXPECT_EQ(FansOf(Character("Player")), 40);
}

}  // namespace
}  // namespace sg
