/*
 * Tests where a marker for a target goes on the screen, first as a plain calculation and then as a
 * component on a canvas. The calculation takes a viewport point and a margin and gives a position,
 * an angle and whether the point is in view. The component test moves a target out of the camera's
 * view and checks that the marker's anchors and arrow follow that result.
 */
#include "common/off_screen_marker.h"

#include <gtest/gtest.h>

#include "common/ui_kit.h"
#include "platform/core/game_object.h"
#include "platform/graphics/camera.h"
#include "platform/ui/rect_transform.h"
#include "support/engine_fixture.h"

namespace sg {
namespace {

TEST(OffScreenMarkerPlacementTest, OnScreenItSitsOverThePointOtherwiseOnTheBorderTowardsIt) {
  // The margin leaves x from 0.05 to 0.95 and y from 0.08 to 0.92. Off screen, the marker lies
  // where the line from the centre meets that border. For (-1, -1) the direction is (-1.5, -1.5);
  // the y border is reached first, at 0.42 from the centre, giving (0.08, 0.08) and not the corner
  // (0.05, 0.08). A negative z means behind the camera and flips the direction.
  const Vec2 margin{0.05f, 0.08f};
  const struct {
    const char* what;
    Vec3 viewport;
    bool onScreen;
    Vec2 position;
    float angle;
  } cases[] = {
      {"in view", {0.3f, 0.6f, 5}, true, {0.3f, 0.6f}, 0},
      {"in view at the edge: kept inside the margin", {0.99f, 0.01f, 5}, true, {0.95f, 0.08f}, 0},
      {"off to the right", {1.5f, 0.5f, 5}, false, {0.95f, 0.5f}, 0},
      {"above", {0.5f, 3, 5}, false, {0.5f, 0.92f}, 90},
      {"off to the left and below", {-1, -1, 5}, false, {0.08f, 0.08f}, -135},
      {"behind the camera, mirrored: it is really to the right",
       {0.2f, 0.5f, -5},
       false,
       {0.95f, 0.5f},
       0},
      {"right behind", {0.5f, 0.5f, -5}, false, {0.5f, 0.08f}, -90},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const MarkerPlacement p = PlaceOffScreenMarker(c.viewport, margin);
    EXPECT_EQ(p.onScreen, c.onScreen);
    EXPECT_NEAR(p.position.x, c.position.x, 1e-4f);
    EXPECT_NEAR(p.position.y, c.position.y, 1e-4f);
    // The angle matters just for the arrow, so for points in view it is left unchecked.
    if (!c.onScreen) {
      EXPECT_NEAR(p.angle, c.angle, 1e-3f);
    }
  }
}

class OffScreenMarkerTest : public testing::EngineFixture {};

TEST_F(OffScreenMarkerTest, TheMarkerFollowsItsTargetAndTurnsItsArrowOnlyWhileItIsOutOfView) {
  GameObject* cameraObject = ui::MakeMainCamera(Color::Black());
  cameraObject->transform().SetPosition({0, 0, -10});
  auto* camera = cameraObject->GetComponent<Camera>();
  camera->orthographic = true;
  camera->orthographicSize = 5;
  GameObject* leader = GameObject::Create("Leader");
  GameObject* canvas = ui::MakeCanvas("Canvas", {1920, 1080});
  GameObject* marker = ui::MakeRect(canvas, "Marker", ui::Box::Centre({0, 0}, {80, 80}));
  GameObject* arrow = ui::MakeRect(marker, "Arrow", ui::Box::Centre({0, 0}, {40, 40}));
  auto* follow = marker->AddComponent<OffScreenMarker>();
  follow->target = leader;
  follow->arrow = arrow->GetComponent<RectTransform>();
  Frame();
  auto* rect = marker->GetComponent<RectTransform>();
  EXPECT_TRUE(follow->placement().onScreen);
  // The leader stands at the origin, straight ahead of the camera, so the marker sits at the
  // middle of the screen.
  EXPECT_NEAR(rect->anchorMin.x, 0.5f, 1e-4f);
  EXPECT_FALSE(arrow->activeSelf());

  // Far above a view of size 5, so the marker stops at the upper border with its arrow at 90
  // degrees.
  leader->transform().SetPosition({0, 50, 0});
  Frame();
  EXPECT_FALSE(follow->placement().onScreen);
  EXPECT_NEAR(rect->anchorMin.y, 1 - follow->margin.y, 1e-4f);
  EXPECT_TRUE(arrow->activeSelf());
  EXPECT_NEAR(arrow->transform().localEulerAngles().z, 90, 1e-2f);
}

}  // namespace
}  // namespace sg
