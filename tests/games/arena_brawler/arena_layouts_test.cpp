#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "arena_match.h"
#include "games/arena_brawler/arenas/arena_layouts.h"
#include "platform/nav/nav_mesh.h"

namespace sg {
namespace {

using arena_layouts::ArenaLayout;
using arena_layouts::ArenaLayouts;
using arena_layouts::OnFloor;

// How far a point is from the nearest drop, looking round it in small steps.
float DistanceToEdge(const ArenaLayout& layout, Vec2 at) {
  for (float r = 0.1f; r < 30; r += 0.1f) {
    for (int k = 0; k < 72; ++k) {
      const float a = float(k) * 6.2831853f / 72;
      if (!OnFloor(layout, {at.x + r * std::cos(a), at.y + r * std::sin(a)}))
        return r;
    }
  }
  return 30;
}

TEST(ArenaLayoutsTest, SixArenasWithSixFairStartsOnTheirFloor) {
  ASSERT_EQ(ArenaLayouts().size(), 6u);
  for (size_t i = 0; i < ArenaLayouts().size(); ++i) {
    const ArenaLayout& layout = ArenaLayouts()[i];
    EXPECT_EQ(layout.scene, "s" + std::to_string(i + 1));
    ASSERT_EQ(layout.starts.size(), 6u) << layout.scene;
    float nearest = 1e9f, farthest = 0;
    for (size_t a = 0; a < layout.starts.size(); ++a) {
      const Vec2 at = layout.starts[a];
      EXPECT_TRUE(OnFloor(layout, at)) << layout.scene << " start " << a;
      const float edge = DistanceToEdge(layout, at);
      nearest = std::min(nearest, edge);
      farthest = std::max(farthest, edge);
      for (size_t b = a + 1; b < layout.starts.size(); ++b) {
        const Vec2 d{at.x - layout.starts[b].x, at.y - layout.starts[b].y};
        EXPECT_GT(d.Length(), 2.5f) << layout.scene << " starts " << a << " and " << b;
      }
    }
    // Nobody starts with a drop at their heels while another has room all round.
    EXPECT_GT(nearest, 2.5f) << layout.scene;
    EXPECT_LT(farthest - nearest, 1.6f) << layout.scene;
  }
}

TEST(ArenaLayoutsTest, OffTheFloorIsOff) {
  const ArenaLayout& ring = *arena_layouts::ArenaLayoutOf("s5");
  EXPECT_FALSE(OnFloor(ring, {0, 0}));  // the pit
  EXPECT_TRUE(OnFloor(ring, {0, -7}));
  EXPECT_FALSE(OnFloor(ring, {0, -10.5f}));
  const ArenaLayout& cross = *arena_layouts::ArenaLayoutOf("s3");
  EXPECT_FALSE(OnFloor(cross, {8, 8}));  // between two arms
  EXPECT_TRUE(OnFloor(cross, {11, 0}));
  EXPECT_EQ(arena_layouts::ArenaLayoutOf("s7"), nullptr);
}

class ArenaMeshTest : public testing::ArenaTest {};

// Every start stands on the bots' mesh, and the wander points come from it.
TEST_F(ArenaMeshTest, EveryStartIsOnTheMeshAndWanderPointsStayOnTheFloor) {
  for (const ArenaLayout& layout : ArenaLayouts()) {
    Open(layout.scene);
    for (const Vec2& at : layout.starts) {
      NavMeshHit hit;
      EXPECT_TRUE(NavMesh::SamplePosition({at.x, 0, at.y}, hit, 0.6f, NavMesh::kAllAreas))
          << layout.scene << " (" << at.x << ", " << at.y << ")";
    }
    for (int i = 0; i < 20; ++i) {
      Vec3 point{99, 99, 99};
      ASSERT_TRUE(WBotSteering::NextWanderPoint({0, 0.5f, 0}, 50, point)) << layout.scene;
      EXPECT_TRUE(OnFloor(layout, {point.x, point.z})) << layout.scene;
      EXPECT_EQ(point.y, 0.5f);  // the bot's own height
    }
  }
}

// Where the mesh has nothing near, the bot keeps heading for the point it had.
TEST_F(ArenaMeshTest, AFailedSampleKeepsThePreviousWanderPoint) {
  Open("s1");
  Vec3 point{3, 0, 4};
  EXPECT_FALSE(WBotSteering::NextWanderPoint({0, 200, 0}, 30, point));
  EXPECT_EQ(point, (Vec3{3, 0, 4}));
}

}  // namespace
}  // namespace sg
