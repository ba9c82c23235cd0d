/*
 * Builds small draw lists by hand, turns them into instance data and draw commands, and checks
 * what is drawn, in which order and in how many calls. World items go with a CameraPass through
 * BuildCameraBatches; UI quads go through BuildUiBatches, which needs no camera. Both fill a
 * RenderBatches whose quads lie in drawing order and whose commands each stand for a run of
 * instances, so the command count shows what was merged.
 */
#include "platform/render/render_batches.h"

#include <gtest/gtest.h>

namespace sg {
namespace {

// Sits at z = -10 looking along +z, so depth is z + 10: a sprite at z 5 is farther away (15) than
// one at z 0 (10).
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
  // Pitch and yaw together keep all three camera axes off the world axes, so a swapped row and
  // column or a flipped sign would show.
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
  // Layer -1 puts sprite 5 first despite its order of 99, and layer 1 puts sprite 0 last despite
  // its order of 0. Within layer 0, order -3 brings 2 forward; 4, 1 and 3 tie at order 5, so 4
  // goes first at depth 15 against 10, and 1 precedes 3 as in the list.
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
  // An alpha below 1 is what makes this mesh transparent. Its order 1 falls between the sprites at
  // 0 and 2, so it splits them into two quad calls, while the solid mesh moves to the front
  // although it is listed second.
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
  // Bit n admits layer n, so layer 0 is left out. The shift needs an unsigned 1 because layer 31
  // uses the top bit. This layer is separate from sortingLayer, which only affects the order.
  pass.cullingMask = (1u << 3) | (1u << 31);
  RenderBatches out;
  BuildCameraBatches(list, pass, 600, out);
  EXPECT_EQ(out.meshes.size(), 2u);
  EXPECT_EQ(out.quads.size(), 2u);
}

// A camera at the origin looking along +z with a 60 degree view, 1:1: at distance 10 it sees
// x and y within about 5.8.
TEST(RenderBatches, MeshesWhollyOutsideTheViewAreLeftOut) {
  CameraPass pass;
  pass.view = Mat4::View({}, Quat::Identity());
  pass.projection = Mat4::Perspective(60, 1, 0.5f, 50);
  struct Case {
    const char* where;
    PrimitiveMesh mesh;
    Vec3 at;
    Vec3 scale;
    bool drawn;
  };
  // The cases need real extents, not just centres. The box at x 6.5 has its centre past the 5.8
  // limit, and the capsule at y 8 comes into view only through its y scale of 3. The plane's
  // centre lies level with the camera, before the near plane; it shows because it reaches past z
  // 3.5, where the lower edge of the view drops to y -2 (2 / tan 30).
  const Case cases[] = {
      {"straight ahead", PrimitiveMesh::kSphere, {0, 0, 10}, {1, 1, 1}, true},
      {"behind the camera", PrimitiveMesh::kSphere, {0, 0, -3}, {1, 1, 1}, false},
      {"far to the right", PrimitiveMesh::kBox, {12, 0, 10}, {1, 1, 1}, false},
      {"its centre outside, its side across the edge",
       PrimitiveMesh::kBox,
       {6.5f, 0, 10},
       {2, 2, 2},
       true},
      {"a long capsule reaching in from above",
       PrimitiveMesh::kCapsule,
       {0, 8, 10},
       {1, 3, 1},
       true},
      {"a wide floor plane under the camera", PrimitiveMesh::kPlane, {0, -2, 0}, {4, 1, 4}, true},
      {"beyond the far plane", PrimitiveMesh::kBox, {0, 0, 60}, {1, 1, 1}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    DrawList list;
    MeshInstance m;
    m.mesh = c.mesh;
    m.model = Mat4::TRS(c.at, Quat::Euler(0, 30, 0), c.scale);
    list.meshes.push_back(m);
    RenderBatches out;
    BuildCameraBatches(list, pass, 600, out);
    EXPECT_EQ(out.meshes.size(), c.drawn ? 1u : 0u);
  }
}

TEST(RenderBatches, MirroringModelsAndLevelsOfDetailSplitMeshDrawCalls) {
  DrawList list;
  MeshInstance plain;
  plain.mesh = PrimitiveMesh::kSphere;
  plain.model = Mat4::TRS({0, 0, 5}, Quat::Identity(), {4, 4, 4});
  MeshInstance mirrored = plain;
  // One negative scale axis reverses the triangle winding, so this sphere cannot share a call with
  // the unmirrored ones.
  mirrored.model = Mat4::TRS({1, 0, 5}, Quat::Identity(), {-4, 4, 4});
  MeshInstance far = plain;
  // At depth 510 instead of 15 and a quarter of the size, it looks about 136 times smaller, hence
  // the coarser level. The far plane at 1000 keeps it from being culled.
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
  // Orders 0, 1 and 2 hold the icon between the plain sprites, so its different program ends one
  // call and a new one starts after it.
  list.sprites[1].sortingOrder = 1;
  list.sprites[2].sortingOrder = 2;
  ParticleBatch sparks;
  sparks.sortingOrder = 3;
  // Size 2 gives half-axes of length 1. The particle's colour is multiplied by the style's, so
  // alpha 1 times 0.5 comes out as 0.5.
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
  // The camera's right is world -x here, so this axis must be world +x; a particle laid out on the
  // world axes would give -x.
  EXPECT_NEAR(Vec3::Distance(p.axisY, camera.right * -1.0f), 0, 1e-5f);
  EXPECT_EQ(p.color, (Color{1, 0, 0, 0.5f}));
}

TEST(RenderBatches, UiQuadsKeepListOrderRotationAndClip) {
  UiQuad a;
  a.center = {100, 50};
  a.size = {40, 20};
  // The half-axes (20, 0) and (0, 10) turn a quarter anticlockwise into (0, 20) and (-10, 0).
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
  // The clip rectangle travels with each instance, so differing clips do not split the call.
  ASSERT_EQ(out.commands.size(), 1u);
}

UiQuad Box(float x, float y, float w, float h, Color color = Color::White()) {
  UiQuad q;
  q.center = {x, y};
  q.size = {w, h};
  q.style.color = color;
  return q;
}

// The quads BuildUiBatches keeps, by their x centre.
std::vector<float> KeptCentres(const std::vector<UiQuad>& ui, int first = 0) {
  RenderBatches out;
  BuildUiBatches(ui, out, first);
  std::vector<float> xs;
  for (const QuadInstanceData& q : out.quads)
    xs.push_back(q.center.x);
  return xs;
}

TEST(RenderBatches, PlainBoxesGlyphsShapesAndIconsHaveTheirOwnPrograms) {
  struct Case {
    const char* what;
    QuadStyle style;
    int variant;
  };
  QuadStyle rounded;
  rounded.shape = QuadShape::kRoundedRect;
  rounded.cornerRadius = 8;
  QuadStyle outlined = rounded;
  outlined.outlineWidth = 2;
  QuadStyle bar;
  bar.fill = FillMethod::kHorizontal;
  bar.fillAmount = 0.5f;
  // The amount decides, not the fill method: at 1 nothing is cut away and the plain program will
  // do.
  QuadStyle fullBar = bar;
  fullBar.fillAmount = 1;
  QuadStyle glyph;
  glyph.shape = QuadShape::kGlyph;
  QuadStyle outlinedGlyph = glyph;
  outlinedGlyph.outlineWidth = 1;
  QuadStyle circle;
  circle.shape = QuadShape::kCircle;
  QuadStyle ring;
  ring.shape = QuadShape::kRing;
  QuadStyle heart;
  heart.shape = QuadShape::kIconHeart;
  const Case cases[] = {
      {"rectangle", QuadStyle{}, 0},
      {"rounded rectangle", rounded, 0},
      {"outlined box", outlined, 2},
      {"half-filled bar", bar, 2},
      {"a full bar is plain", fullBar, 0},
      {"glyph", glyph, 1},
      {"outlined glyph", outlinedGlyph, 1},
      {"circle", circle, 0},
      {"ring", ring, 2},
      {"icon", heart, 3},
  };
  for (const Case& c : cases)
    EXPECT_EQ(QuadVariantFor(c.style), c.variant) << c.what;
}

TEST(RenderBatches, UiQuadsHiddenUnderALaterOpaqueBoxAreLeftOut) {
  const Color see = Color{1, 1, 1, 0.5f};
  UiQuad rotated = Box(5, 50, 10, 10);
  rotated.rotationDeg = 45;
  UiQuad clipped = Box(6, 50, 100, 100);
  clipped.clipWidth = 1;
  UiQuad rounded = Box(7, 50, 100, 100);
  rounded.style.shape = QuadShape::kRoundedRect;
  rounded.style.cornerRadius = 40;
  UiQuad outlined = Box(8, 50, 100, 100);
  outlined.style.outlineWidth = 2;
  struct Case {
    const char* what;
    std::vector<UiQuad> ui;
    std::vector<float> kept;
  };
  // A quad is dropped only when a later one surely covers it. The 99-high box spans y 0.5 to 99.5
  // inside 0 to 100 and is still kept, since the cover's edge is blended. Under the rounded box,
  // which spans y 0 to 100, the quad at y 4 to 16 stays and the one at y 30 to 70 goes.
  const Case cases[] = {
      {"inside a later box", {Box(1, 50, 10, 10), Box(2, 50, 100, 100)}, {2}},
      {"a box hides nothing drawn after it", {Box(2, 50, 100, 100), Box(1, 50, 10, 10)}, {2, 1}},
      {"reaching into the anti-aliased edge", {Box(1, 50, 10, 99), Box(2, 50, 100, 100)}, {1, 2}},
      {"under a see-through box", {Box(1, 50, 10, 10), Box(2, 50, 100, 100, see)}, {1, 2}},
      {"under a rotated box", {Box(1, 50, 2, 2), rotated}, {1, 5}},
      {"under a clipped box", {Box(1, 50, 10, 10), clipped}, {1, 6}},
      {"under an outlined box", {Box(1, 50, 10, 10), outlined}, {1, 8}},
      {"in a rounded corner", {Box(1, 10, 12, 12), rounded}, {1, 7}},
      {"in the middle of a rounded box", {Box(1, 50, 40, 40), rounded}, {7}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(KeptCentres(c.ui), c.kept) << c.what;
  // Unturned it would span x 5 to 95, inside the cover's 1 to 101; turned, its half-diagonal of
  // about 63.6 takes it from -13.6 to 113.6.
  UiQuad turned = Box(50, 50, 90, 90);
  turned.rotationDeg = 45;
  EXPECT_EQ(KeptCentres({turned, Box(51, 50, 100, 100)}), (std::vector<float>{50, 51}))
      << "turned, its corners reach past the box";
}

TEST(RenderBatches, AnOpaqueFullScreenBoxStandsInForEverythingUnderIt) {
  const float w = 960, h = 540;
  UiQuad background = Box(w / 2, h / 2, w, h, Color::Rgb8(20, 30, 40));
  UiQuad bigger = Box(w / 2, h / 2, w + 40, h + 40);
  UiQuad rounded = background;
  rounded.style.shape = QuadShape::kRoundedRect;
  rounded.style.cornerRadius = 10;
  UiQuad faded = Box(w / 2, h / 2, w, h, Color{0, 0, 0, 0.9f});
  UiQuad panel = Box(100, 100, 50, 50);
  EXPECT_EQ(LastOpaqueScreenCover({panel, background, panel}, w, h), 1);
  // The highest index that qualifies wins, so the larger box at 2 beats the background at 0, and
  // the faded box after it is passed over for its alpha of 0.9. A box exactly as large as the
  // screen is enough.
  EXPECT_EQ(LastOpaqueScreenCover({background, panel, bigger, faded}, w, h), 2);
  EXPECT_EQ(LastOpaqueScreenCover({rounded, faded, panel}, w, h), -1);
  EXPECT_EQ(LastOpaqueScreenCover({Box(w / 2, h / 2, w - 2, h)}, w, h), -1) << "a gap at the sides";
  EXPECT_EQ(LastOpaqueScreenCover({}, w, h), -1);
  // Starting at 2, one past the cover at index 1, leaves out the background as well as the panel
  // beneath it, so a caller that skips this way must put the cover's colour on screen by other
  // means.
  EXPECT_EQ(KeptCentres({panel, background, Box(7, 100, 5, 5)}, 2), (std::vector<float>{7}));
}

}  // namespace
}  // namespace sg
