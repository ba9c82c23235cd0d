/*
 * Probes 2D collider shapes from outside with rays and point queries, and tests the splitting of
 * outlines into convex pieces directly. The shape tests change sizes, offsets, scales or parents,
 * step where a transform change has to be picked up, and compare the face a ray meets with a value
 * worked out by hand. The decomposition tests need no scene: each outline is split, and the pieces
 * are checked for size, convexity and total area. Degenerate input is covered on both sides.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "physics2d_scene.h"
#include "platform/physics2d/polygon_decomposition.h"

namespace sg {
namespace {

using testing::Physics2DTest;

class ColliderShapesTest : public Physics2DTest {
 protected:
  ColliderShapesTest() { Physics2D::SetGravity({0, 0}); }
  // Distance from x = -10 along +x to the first collider at height y.
  static float FaceAt(float y) {
    // A miss gives NaN, which fails any EXPECT_NEAR, so it cannot pass for a position.
    const RaycastHit2D hit = Physics2D::Raycast({-10, y}, {1, 0});
    return hit ? hit.point.x : NAN;
  }
};

TEST_F(ColliderShapesTest, ScaleAndOffsetShapeTheCollider) {
  GameObject* go = Object("Box", {0, 0});
  BoxCollider2D* box = Box(go, {1, 1});
  box->SetOffset({1, 0});
  go->transform().SetLocalScale({2, 3, 1});
  Steps(1);                          // the new scale is picked up at the step
  EXPECT_NEAR(FaceAt(0), 1, 1e-4f);  // centre 1 * 2 = 2, half width 1
  EXPECT_NEAR(FaceAt(1.4f), 1, 1e-4f);
  // Half the height is 3 * 0.5 = 1.5, so a ray at 1.4 hits and one at 1.6 misses.
  EXPECT_TRUE(std::isnan(FaceAt(1.6f)));
  go->transform().SetLocalScale({-2, 3, 1});  // mirrored: the offset flips side
  Steps(1);
  // The centre is now 1 * -2 = -2 and the half width still 1, so the left face is at -3.
  EXPECT_NEAR(FaceAt(0), -3, 1e-4f);
  box->SetSize({2, 1});  // setters rebuild at once
  // Width 2 * 2 = 4 around the centre -2 puts the face at -4, with no step in between.
  EXPECT_NEAR(FaceAt(0), -4, 1e-4f);
}

TEST_F(ColliderShapesTest, ChildColliderUnderRotatedBodySitsWhereItsTransformIs) {
  GameObject* car = Object("Car", {0, 0});
  Body(car);
  car->transform().SetEulerAngles({0, 0, 90});
  GameObject* nose = Object("Nose", {0, 0}, car);
  nose->transform().SetLocalPosition({2, 0, 0});  // local right: world up
  Circle(nose, 0.5f);
  // The two probes tell the cases apart: without the body's rotation the circle would sit at (2,
  // 0).
  EXPECT_EQ(Physics2D::OverlapPoint({0, 2}), nose->GetComponent<Collider2D>());
  EXPECT_EQ(Physics2D::OverlapPoint({2, 0}), nullptr);
}

// A collider on a child of a body follows a change of scale made above it, on the body or on
// the body's parent, while the body moves every step (as a car's "Wheels" do).
TEST_F(ColliderShapesTest, ChildColliderFollowsAScaleChangedAboveIt) {
  GameObject* holder = Object("Holder", {0, 0});
  GameObject* car = Object("Car", {0, 0}, holder);
  Body(car)->SetVelocity({0, 0.5f});
  GameObject* wheels = Object("Wheels", {0, 0}, car);
  Box(wheels, {1, 1});
  Steps(2);
  // The body keeps moving, so the ray's height is read again after each change to stay on the
  // collider.
  const float y = car->transform().position().y;
  EXPECT_NEAR(FaceAt(y), -0.5f, 1e-3f);
  car->transform().SetLocalScale({2, 2, 1});
  Steps(1);
  EXPECT_NEAR(FaceAt(car->transform().position().y), -1, 1e-3f) << "the body's own scale";
  holder->transform().SetLocalScale({1.5f, 1.5f, 1});
  Steps(1);
  // The scales multiply: 2 * 1.5 = 3 wide, so the face is 1.5 left of the centre.
  EXPECT_NEAR(FaceAt(car->transform().position().y), -1.5f, 1e-3f) << "a scale above the body";
  car->transform().SetLocalScale({1, 1, 1});
  holder->transform().SetLocalScale({1, 1, 1});
  Steps(1);
  EXPECT_NEAR(FaceAt(car->transform().position().y), -0.5f, 1e-3f) << "back to the start";
}

TEST_F(ColliderShapesTest, CapsuleHasRoundEnds) {
  GameObject* go = Object("Capsule", {0, 0});
  auto* capsule = go->AddComponent<CapsuleCollider2D>();
  capsule->SetSize({1, 3});  // vertical: radius 0.5, spine from y = -1 to 1
  EXPECT_NEAR(FaceAt(0), -0.5f, 1e-4f);
  EXPECT_NEAR(FaceAt(1.0f), -0.5f, 1e-4f);
  EXPECT_NEAR(FaceAt(1.3f), -0.4f, 1e-3f);  // on the cap: sqrt(0.25 - 0.09)
  EXPECT_TRUE(std::isnan(FaceAt(1.6f)));
  EXPECT_NEAR(capsule->bounds().size().y, 3, 1e-3f);
}

TEST_F(ColliderShapesTest, EdgeStopsBodiesFromBothSides) {
  GameObject* edge = Object("Edge", {0, 0});
  edge->AddComponent<EdgeCollider2D>()->SetPoints({{-5, 0}, {0, 0.5f}, {5, 0}});
  GameObject* above = Object("Above", {-2.5f, 3});
  Body(above)->SetVelocity({0, -5});
  Circle(above, 0.2f);
  GameObject* below = Object("Below", {2.5f, -3});
  Body(below)->SetVelocity({0, 5});
  Circle(below, 0.2f);
  // Long enough for a ball that nothing stopped to end well beyond the line.
  Steps(60);
  // Each ball ends on its own side of the line it ran into, however far it slid along it.
  auto lineAt = [](float x) { return 0.5f - 0.1f * std::fabs(x); };
  const Vec3 a = above->transform().position(), b = below->transform().position();
  // The margin of 0.15 is a little less than the radius of 0.2, which leaves room for slight
  // overlap at the contact.
  EXPECT_GT(a.y, lineAt(a.x) + 0.15f);
  EXPECT_LT(b.y, lineAt(b.x) - 0.15f);
}

TEST_F(ColliderShapesTest, PolygonOutlineIsSolidWhereverItsPiecesAre) {
  GameObject* go = Object("Star", {0, 0});
  auto* poly = go->AddComponent<PolygonCollider2D>();
  std::vector<Vec2> star;
  for (int i = 0; i < 10; ++i) {
    // Points alternate between radius 3 and 1 every 36 degrees, so spikes lie at 0, 72, 144
    // degrees and so on. The probe (1.5, 1.1) lies at about 36 degrees and 1.86 from the centre,
    // beyond the notch at radius 1.
    const float r = i % 2 ? 1.0f : 3.0f, a = float(i) * kPi / 5;
    star.push_back({r * std::cos(a), r * std::sin(a)});
  }
  poly->SetPoints(star);
  EXPECT_TRUE(poly->OverlapPoint({0, 0}));
  EXPECT_TRUE(poly->OverlapPoint({2.8f, 0}));      // a spike
  EXPECT_FALSE(poly->OverlapPoint({1.5f, 1.1f}));  // between two spikes
  EXPECT_NEAR(poly->bounds().max.x, 3, 1e-3f);
}

// Adds signed areas, so pieces of opposite winding cancel instead of adding up. A gap, an overlap
// or a flipped piece thus shifts the sum.
float Area(const std::vector<std::vector<Vec2>>& pieces) {
  float a = 0;
  for (const auto& p : pieces)
    a += SignedArea2(p) / 2;
  return a;
}

// Takes each three consecutive points, wrapping at the end, and rejects a clockwise turn. For
// (0,0), (1,0), (1,1) the cross product is 1 and passes; for (0,0), (0,1), (1,1) it is -1 and
// fails. Straight runs give 0 and are accepted within the tolerance.
bool Convex(const std::vector<Vec2>& p) {
  for (size_t i = 0; i < p.size(); ++i) {
    const Vec2 a = p[i], b = p[(i + 1) % p.size()], c = p[(i + 2) % p.size()];
    if ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) < -1e-5f)
      return false;
  }
  return true;
}

struct DecompositionCase {
  const char* name;
  std::vector<Vec2> outline;
  float area;
};

class DecompositionTest : public ::testing::TestWithParam<DecompositionCase> {};

TEST_P(DecompositionTest, PiecesAreConvexSmallAndCoverTheOutline) {
  const auto pieces = DecomposeConvex(GetParam().outline, 8);
  // Without this, an empty result would skip the loop and its checks.
  ASSERT_FALSE(pieces.empty());
  for (const auto& p : pieces) {
    EXPECT_LE(p.size(), 8u);
    EXPECT_GE(p.size(), 3u);
    EXPECT_TRUE(Convex(p));
  }
  EXPECT_NEAR(Area(pieces), GetParam().area, 1e-3f);
}

// Counter-clockwise from (r, 0). The area is n / 2 * r * r * sin(2 * pi / n), which for n = 20 and
// r = 1 gives the 10 * sin(2 * pi / 20) expected below.
std::vector<Vec2> RegularPolygon(int n, float r) {
  std::vector<Vec2> out;
  for (int i = 0; i < n; ++i)
    out.push_back(
        {r * std::cos(2 * kPi * float(i) / float(n)), r * std::sin(2 * kPi * float(i) / float(n))});
  return out;
}

// The L is 3 * 1 + 1 * 2 = 5. The clockwise square must still give +1, and the 20-gon, though
// convex, has to be split to respect the limit of 8 points.
INSTANTIATE_TEST_SUITE_P(
    Outlines, DecompositionTest,
    ::testing::Values(
        DecompositionCase{"Square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1},
        DecompositionCase{"ClockwiseSquare", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 1},
        DecompositionCase{"LShape", {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}}, 5},
        DecompositionCase{"Twenty-gon", RegularPolygon(20, 1), 10 * std::sin(2 * kPi / 20)},
        DecompositionCase{"WithDuplicatesAndStraightPoints",
                          {{0, 0}, {0.5f, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}},
                          1}),
    [](const auto& info) {
      std::string n = info.param.name;
      // GoogleTest allows only letters, digits and underscores in parameter names, so "Twenty-gon"
      // becomes "Twentygon".
      std::erase(n, '-');
      return n;
    });

// Collinear points, two points and no points each enclose nothing, and the result is an empty list
// rather than a flat piece.
TEST(DecompositionEdgeCases, OutlineWithoutAreaGivesNothing) {
  EXPECT_TRUE(DecomposeConvex({{0, 0}, {1, 0}, {2, 0}}, 8).empty());
  EXPECT_TRUE(DecomposeConvex({{0, 0}, {1, 1}}, 8).empty());
  EXPECT_TRUE(DecomposeConvex({}, 8).empty());
}

TEST_F(ColliderShapesTest, DegenerateSizesDoNotBreakThePhysics) {
  GameObject* go = Object("Flat", {0, 0});
  Body(go);
  Box(go, {0, 0});
  go->AddComponent<PolygonCollider2D>()->SetPoints({{0, 0}, {1, 0}, {2, 0}});
  go->AddComponent<EdgeCollider2D>()->SetPoints({{0, 0}, {0, 0}});
  Circle(go, 0);
  go->transform().SetLocalScale({0, 0, 1});
  Steps(3);
  // A division by a zero size or mass would tend to show up here as NaN or infinity.
  EXPECT_TRUE(std::isfinite(go->transform().position().x));
}

}  // namespace
}  // namespace sg
