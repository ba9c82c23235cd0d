#include "platform/render/render_batches.h"

#include <gtest/gtest.h>

namespace sg {
namespace {

CameraPass FlatCamera() {
  CameraPass pass;
  pass.view = Mat4::View({0, 0, -10}, Quat::Identity());
  pass.projection = Mat4::Ortho(-5, 5, -5, 5, 0.1f, 100);
  return pass;
}

SpriteQuad SpriteAt(float x, float z, int16_t layer, int order) {
  SpriteQuad s;
  s.model = Mat4::Translate({x, 0, z});
  s.sortingLayer = layer;
  s.sortingOrder = order;
  return s;
}

TEST(RenderBatches, CameraFrameComesBackFromTheViewMatrix) {
  CameraPass pass;
  const Vec3 position{1, 2, 3};
  const Quat rotation = Quat::Euler(20, 60, 0);
  pass.view = Mat4::View(position, rotation);
  pass.projection = Mat4::Perspective(60, 1.5f, 0.1f, 100);
  const CameraFrame frame = CameraFrameOf(pass);
  const Vec3 forward = rotation * Vec3::Forward(), up = rotation * Vec3::Up();
  EXPECT_NEAR(Vec3::Distance(frame.position, position), 0, 1e-4f);
  EXPECT_NEAR(Vec3::Distance(frame.forward, forward), 0, 1e-5f);
  EXPECT_NEAR(Vec3::Distance(frame.up, up), 0, 1e-5f);
  EXPECT_NEAR(Vec3::Distance(frame.right, rotation * Vec3::Right()), 0, 1e-5f);
  EXPECT_FALSE(frame.orthographic);
  EXPECT_TRUE(CameraFrameOf(FlatCamera()).orthographic);
}

// The quads come out in drawing order; their x positions name the sprites.
TEST(RenderBatches, SpritesSortByLayerThenOrderThenFartherFirstThenListOrder) {
  DrawList list;
  list.sprites = {SpriteAt(0, 0, 1, 0), SpriteAt(1, 0, 0, 5), SpriteAt(2, 0, 0, -3),
                  SpriteAt(3, 0, 0, 5), SpriteAt(4, 5, 0, 5), SpriteAt(5, 0, -1, 99)};
  RenderBatches out;
  BuildCameraBatches(list, FlatCamera(), 600, out);
  std::vector<float> order;
  for (const QuadInstanceData& q : out.quads)
    order.push_back(q.center.x);
  EXPECT_EQ(order, (std::vector<float>{5, 2, 4, 1, 3, 0}));
  ASSERT_EQ(out.commands.size(), 1u) << "neighbouring sprites share a draw call";
  EXPECT_EQ(out.commands[0].count, 6);
}

TEST(RenderBatches, OpaqueMeshesComeFirstAndSeeThroughOnesSortWithSprites) {
  DrawList list;
  MeshInstance glass;
  glass.color = Color{1, 1, 1, 0.5f};
  glass.sortingOrder = 1;
  MeshInstance solid;
  solid.mesh = PrimitiveMesh::kSphere;
  list.meshes = {glass, solid};
  list.sprites = {SpriteAt(0, 0, 0, 0), SpriteAt(0, 0, 0, 2)};
  RenderBatches out;
  BuildCameraBatches(list, FlatCamera(), 600, out);
  ASSERT_EQ(out.commands.size(), 4u);
  EXPECT_EQ(out.commands[0].kind, BatchKind::kOpaqueMesh);
  EXPECT_EQ(out.commands[0].mesh, PrimitiveMesh::kSphere);
  EXPECT_EQ(out.commands[1].kind, BatchKind::kQuads);
  EXPECT_EQ(out.commands[2].kind, BatchKind::kTransparentMesh);
  EXPECT_EQ(out.commands[3].kind, BatchKind::kQuads);
}

TEST(RenderBatches, TheCullingMaskPicksItemsByLayer) {
  DrawList list;
  for (uint8_t layer : {0, 3, 31}) {
    MeshInstance m;
    m.layer = layer;
    list.meshes.push_back(m);
    SpriteQuad s;
    s.layer = layer;
    list.sprites.push_back(s);
  }
  CameraPass pass = FlatCamera();
  pass.cullingMask = (1u << 3) | (1u << 31);
  RenderBatches out;
  BuildCameraBatches(list, pass, 600, out);
  EXPECT_EQ(out.meshes.size(), 2u);
  EXPECT_EQ(out.quads.size(), 2u);
}

TEST(RenderBatches, MirroringModelsAndLevelsOfDetailSplitMeshDrawCalls) {
  DrawList list;
  MeshInstance plain;
  plain.mesh = PrimitiveMesh::kSphere;
  plain.model = Mat4::TRS({0, 0, 5}, Quat::Identity(), {4, 4, 4});
  MeshInstance mirrored = plain;
  mirrored.model = Mat4::TRS({1, 0, 5}, Quat::Identity(), {-4, 4, 4});
  MeshInstance far = plain;
  far.model = Mat4::TRS({0, 0, 500}, Quat::Identity(), {1, 1, 1});
  list.meshes = {plain, mirrored, far, plain};
  CameraPass pass;
  pass.view = Mat4::View({0, 0, -10}, Quat::Identity());
  pass.projection = Mat4::Perspective(60, 1, 0.1f, 1000);
  RenderBatches out;
  BuildCameraBatches(list, pass, 600, out);
  ASSERT_EQ(out.commands.size(), 3u);
  EXPECT_EQ(out.commands[0].lod, 0);
  EXPECT_FALSE(out.commands[0].mirrored);
  EXPECT_EQ(out.commands[0].count, 2) << "both unmirrored near spheres in one instanced call";
  EXPECT_TRUE(out.commands[1].mirrored);
  EXPECT_EQ(out.commands[2].lod, 2);
}

TEST(RenderBatches, IconsUseTheirOwnProgramAndParticlesFaceTheCamera) {
  DrawList list;
  SpriteQuad plain;
  SpriteQuad icon;
  icon.style.shape = QuadShape::kIconGear;
  list.sprites = {plain, icon, plain};
  list.sprites[1].sortingOrder = 1;
  list.sprites[2].sortingOrder = 2;
  ParticleBatch sparks;
  sparks.sortingOrder = 3;
  sparks.particles = {{{0, 0, 0}, 2, 90, Color{1, 0, 0, 1}}};
  sparks.style.color = Color{1, 1, 1, 0.5f};
  list.particles.push_back(sparks);

  CameraPass pass;
  pass.view = Mat4::View({0, 0, 10}, Quat::Euler(0, 180, 0));  // looking back along -z
  pass.projection = Mat4::Perspective(60, 1, 0.1f, 100);
  RenderBatches out;
  BuildCameraBatches(list, pass, 600, out);
  ASSERT_EQ(out.commands.size(), 3u);
  EXPECT_EQ(out.commands[1].variant, QuadVariantFor(icon.style));
  EXPECT_NE(out.commands[0].variant, out.commands[1].variant);
  EXPECT_EQ(out.commands[2].count, 2) << "the last sprite and the particle share a call";

  const QuadInstanceData& p = out.quads.back();
  const CameraFrame camera = CameraFrameOf(pass);
  // Turned a quarter anticlockwise: its x half-axis points along the camera's up.
  EXPECT_NEAR(Vec3::Distance(p.axisX, camera.up * 1.0f), 0, 1e-5f);
  EXPECT_NEAR(Vec3::Distance(p.axisY, camera.right * -1.0f), 0, 1e-5f);
  EXPECT_EQ(p.color, (Color{1, 0, 0, 0.5f}));
}

TEST(RenderBatches, UiQuadsKeepListOrderRotationAndClip) {
  UiQuad a;
  a.center = {100, 50};
  a.size = {40, 20};
  a.rotationDeg = 90;
  UiQuad b;
  b.center = {10, 10};
  b.clipX = 5;
  b.clipY = 6;
  b.clipWidth = 7;
  b.clipHeight = 8;
  RenderBatches out;
  BuildUiBatches({a, b}, out);
  ASSERT_EQ(out.quads.size(), 2u);
  EXPECT_NEAR(Vec3::Distance(out.quads[0].axisX, {0, 20, 0}), 0, 1e-4f);
  EXPECT_NEAR(Vec3::Distance(out.quads[0].axisY, {-10, 0, 0}), 0, 1e-4f);
  EXPECT_EQ(out.quads[0].clip[2], 0) << "no clip";
  EXPECT_EQ(out.quads[1].center, (Vec3{10, 10, 0}));
  EXPECT_EQ(out.quads[1].clip[0], 5);
  EXPECT_EQ(out.quads[1].clip[3], 8);
  ASSERT_EQ(out.commands.size(), 1u);
}

}  // namespace
}  // namespace sg
