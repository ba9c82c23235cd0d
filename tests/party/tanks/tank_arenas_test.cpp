// The thirteen arenas as built: every start, drop zone, flag and bot way point on open floor,
// the starts mirrored so that no colour is favoured, and each arena's own layout.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "party/minigames/tanks/arenas/tank_arena.h"
#include "party/minigames/tanks/tank_registration.h"
#include "party/tanks/tank_fixture.h"
#include "platform/core/layers.h"
#include "platform/physics2d/collider2d.h"
#include "platform/physics2d/physics2d.h"

namespace sg::testing {
namespace {

// Each TEST_P runs once per arena, with the scene name as its parameter. SolidsNear asks the live
// physics world, so a test must load the arena before calling it; the mirror test reads only the
// arena's data and loads nothing.
class TankArenasTest : public TankFixture, public ::testing::WithParamInterface<std::string> {
 protected:
  // Solid things (walls, crates, turrets) within a tank's reach of `at`.
  static int SolidsNear(Vec2 at) {
    int solids = 0;
    // Only layer 0 is searched, and triggers there are not counted, since a tank can drive through
    // them.
    for (Collider2D* c : Physics2D::OverlapBoxAll(at, {1.0f, 1.0f}, 0, LayerMask::Bit(0)))
      solids += c->isTrigger() ? 0 : 1;
    return solids;
  }
};

TEST_P(TankArenasTest, StartsDropZonesFlagsAndWayPointsLieOnOpenFloor) {
  const TankArena* arena = FindTankArena(GetParam());
  ASSERT_NE(arena, nullptr);
  StartMatch({.scene = arena->scene, .playerNumers = 1});
  RunSeconds(0.1);
  for (const TankArena::Pose& start : arena->spawns)
    EXPECT_EQ(SolidsNear(start.at), 0) << "start " << start.at.x << "," << start.at.y;
  for (Vec2 zone : arena->dropZones)
    EXPECT_EQ(SolidsNear(zone), 0) << "drop zone " << zone.x << "," << zone.y;
  for (Vec2 point : arena->waypoints)
    EXPECT_EQ(SolidsNear(point), 0) << "way point " << point.x << "," << point.y;
  // rfind with position 0 can match only at the very start, so this is a prefix test. Flag arenas
  // need six starts and have their flags checked too; the others need four.
  if (arena->scene.rfind("TankFlag", 0) == 0) {
    ASSERT_EQ(arena->spawns.size(), 6u);
    for (Vec2 flag : arena->flags)
      EXPECT_EQ(SolidsNear(flag), 0);
  } else {
    ASSERT_EQ(arena->spawns.size(), 4u);
  }
}

TEST_P(TankArenasTest, TheStartsAreMirrorImagesOfEachOther) {
  const TankArena* arena = FindTankArena(GetParam());
  ASSERT_NE(arena, nullptr);
  const auto& s = arena->spawns;
  // With `acrossX` only x changes sign: (-6, 4) pairs with (6, 4). Without it both do, a half turn
  // about the middle: (-6, 4) pairs with (6, -4).
  auto mirrored = [](const TankArena::Pose& a, const TankArena::Pose& b, bool acrossX) {
    return std::abs(a.at.x + b.at.x) < 1e-4f &&
           std::abs(acrossX ? a.at.y - b.at.y : a.at.y + b.at.y) < 1e-4f;
  };
  // Six starts are two groups of three, where start i mirrors start i + 3.
  if (s.size() == 6) {
    for (size_t i = 0; i < 3; ++i)
      EXPECT_TRUE(mirrored(s[i], s[i + 3], true)) << i;
  } else {
    // These three checks fix all four starts as the corners of a rectangle around the middle: from
    // s[0] = (-6, 4) follow s[1] = (6, 4), s[3] = (6, -4) and s[2] = (-6, -4).
    EXPECT_TRUE(mirrored(s[0], s[1], true));
    EXPECT_TRUE(mirrored(s[0], s[3], false));
    EXPECT_TRUE(mirrored(s[2], s[1], false));
  }
}

std::vector<std::string> AllScenes() {
  std::vector<std::string> scenes;
  for (const TankArena& arena : TankArenas())
    scenes.push_back(arena.scene);
  return scenes;
}

// The scene name becomes the end of the test's name, so it must be unique and hold only letters,
// digits and underscores, as gtest demands.
INSTANTIATE_TEST_SUITE_P(Arenas, TankArenasTest, ::testing::ValuesIn(AllScenes()),
                         [](const auto& info) { return info.param; });

TEST(TankCatalogueTest, ThirteenArenasEachWithItsOwnLayoutInThreeRows) {
  std::set<std::string> scenes;
  std::set<std::string> layouts;
  for (const MiniGameInfo& row : {TankBattleRow(), TankDeathmatchRow(), TankFlagRow()}) {
    EXPECT_TRUE(row.built);
    EXPECT_EQ(row.mapPanel, 3);
    for (const MiniGameMap& map : row.maps) {
      scenes.insert(map.scene);
      const TankArena* arena = FindTankArena(map.scene);
      ASSERT_NE(arena, nullptr) << map.scene;
      // The layout is spelt out as text so that a set can compare it. Walls are written "x,y;" and
      // hazards "x:y;", so a wall and a hazard at the same place still differ. Only wall centres
      // go in: arenas that differ in nothing but wall size would count as alike.
      std::string layout;
      for (const TankArena::Block& b : arena->walls)
        layout += std::to_string(b.centre.x) + "," + std::to_string(b.centre.y) + ";";
      for (Vec2 c : arena->hazards)
        layout += std::to_string(c.x) + ":" + std::to_string(c.y) + ";";
      // Pads and turrets add only their numbers, not their places: two pads and one turret append
      // "21".
      layouts.insert(layout + std::to_string(arena->pads.size()) +
                     std::to_string(arena->turrets.size()));
    }
  }
  EXPECT_EQ(TankBattleRow().maps.size(), 8u);
  EXPECT_EQ(TankDeathmatchRow().maps.size(), 2u);
  EXPECT_EQ(TankFlagRow().maps.size(), 3u);
  // Sets drop duplicates, so 13 here, equal to 8 + 2 + 3, shows that no scene is listed twice.
  EXPECT_EQ(scenes.size(), 13u);
  EXPECT_EQ(layouts.size(), 13u) << "no two arenas alike";
}

}  // namespace
}  // namespace sg::testing
