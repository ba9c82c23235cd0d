/*
 * Compares the line list the renderer builds with navigation debug drawing off, on and off again,
 * while one walker is on its way round a wall. The same list goes into each build, so the last
 * check also shows that lines from the previous build do not linger.
 */
#include <gtest/gtest.h>

#include "nav_scene.h"
#include "platform/present/scene_renderer.h"

namespace sg {
namespace {

using testing::NavSceneTest;

class NavDebugViewTest : public NavSceneTest {};

TEST_F(NavDebugViewTest, DrawsMeshOutlinesAndAgentPathsOnlyWhenOn) {
  FixtureLevel();
  NavMeshAgent* agent = Agent("Walker", {-5, 0, -5});
  ASSERT_TRUE(agent->SetDestination({5, 0, -5}));
  Frames(3);
  SceneRenderer& renderer = engine().System<SceneRenderer>();
  DrawList list;
  renderer.Build(list);
  EXPECT_TRUE(list.lines.empty());

  NavMesh::SetDebugDraw(true);
  renderer.Build(list);
  const int polygons = NavSystem::Current().lastBuild().polygons;
  ASSERT_EQ(int(list.lines.size()), polygons + 1) << "every polygon and the one path";
  // The path comes last: with 8 polygons, entries 0 to 7 are closed outlines.
  for (int i = 0; i < polygons; ++i)
    EXPECT_TRUE(list.lines[size_t(i)].loop);
  // The path runs from the walker round the wall's end to its destination.
  const Polyline& path = list.lines.back();
  EXPECT_FALSE(path.loop);
  EXPECT_NEAR(path.points.front().x, agent->transform().position().x, 0.01f);
  EXPECT_NEAR(path.points.back().x, 5, 0.01f);
  EXPECT_GE(path.points.size(), 3u);

  NavMesh::SetDebugDraw(false);
  renderer.Build(list);
  EXPECT_TRUE(list.lines.empty());
}

}  // namespace
}  // namespace sg
