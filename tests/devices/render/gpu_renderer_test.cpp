/*
 * These tests draw small hand-built scenes into the fixture's hidden 96 x 64 window and judge the
 * pixels read back. A test fills a DrawList with cameras and objects, and Draw renders it and
 * returns the image, whose rows count from the bottom. Tests that draw more than once edit the
 * same list in between, so their steps depend on order. Exact comparisons are kept for unlit
 * colours and plain clears, while lit or blended pixels get a margin. The last test uses no
 * fixture: it opens a window itself under a changed environment variable.
 */
#include "platform/render/gpu_renderer.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "devices/render/offscreen_renderer.h"
#include "platform/render/text_draw.h"
#include "platform/render/text_layout.h"

namespace sg {
namespace {

using testing_support::OffscreenRendererTest;
using GpuRendererTest = OffscreenRendererTest;

constexpr Color kBackground = Color::Rgb8(20, 40, 200);
// The same colour as kBackground in 8 bits: one clears the frame, the other is compared exactly
// with what was read back, so the two must change together.
constexpr Rgba8 kBackground8{20, 40, 200, 255};
constexpr Rgba8 kRed8{255, 0, 0, 255};

std::string Str(Rgba8 c) {
  return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
         std::to_string(c.a) + ")";
}

// A camera at z = -5 looking along +z at the origin, perspective or orthographic.
CameraPass Camera(bool orthographic, float aspect) {
  // The orthographic view is 2 units high, so on 64 rows one world unit covers 32 pixels; the
  // pixel positions in the tests below rest on that scale.
  CameraPass pass;
  pass.clearColor = kBackground;
  pass.view = Mat4::View({0, 0, -5}, Quat::Identity());
  pass.projection = orthographic ? Mat4::Ortho(-aspect, aspect, -1, 1, 0.1f, 50)
                                 : Mat4::Perspective(60, aspect, 0.1f, 50);
  return pass;
}

constexpr float kAspect =
    static_cast<float>(OffscreenRendererTest::kWidth) / OffscreenRendererTest::kHeight;
constexpr int kCx = OffscreenRendererTest::kWidth / 2, kCy = OffscreenRendererTest::kHeight / 2;

TEST_F(GpuRendererTest, ARedBoxInTheMiddleOverTheClearColour) {
  DrawList list;
  list.light.skyGradient = 0;  // a flat clear, so every corner holds the clear colour
  list.cameras.push_back(Camera(false, kAspect));
  MeshInstance box;
  box.model = Mat4::TRS({0, 0, 0}, Quat::Euler(0, 30, 0), {1, 1, 1});
  box.color = Color{1, 0, 0, 1};
  list.meshes.push_back(box);
  const PixelImage lit = Draw(list);
  const Rgba8 centre = lit.Pixel(kCx, kCy);
  EXPECT_GT(centre.r, 150) << Str(centre);
  EXPECT_LT(centre.g, 40) << Str(centre);
  EXPECT_LT(centre.b, 40) << Str(centre);
  for (const auto& [x, y] : {std::pair{0, 0}, {kCx * 2 - 1, 0}, {0, kCy * 2 - 1}}) {
    EXPECT_EQ(lit.Pixel(x, y), kBackground8) << x << "," << y;
  }

  // Without lighting the colour must arrive unchanged, so this check can be exact where the lit
  // one above only bounds each channel.
  list.meshes[0].unlit = true;
  EXPECT_EQ(Draw(list).Pixel(kCx, kCy), kRed8);
}

TEST_F(GpuRendererTest, LightingBrightensFacesTurnedToTheLight) {
  DrawList list;
  list.cameras.push_back(Camera(false, kAspect));
  list.light.direction = Vec3{0, 0, 1};  // shining from the camera onto the front face
  MeshInstance box;
  // Mid grey leaves room both above and below, so a brighter and a darker face can be told apart.
  box.color = Color{0.5f, 0.5f, 0.5f, 1};
  list.meshes.push_back(box);
  const int facing = Draw(list).Pixel(kCx, kCy).r;
  list.light.direction = Vec3{0, 0, -1};  // from behind the box
  const int away = Draw(list).Pixel(kCx, kCy).r;
  EXPECT_GT(facing, away + 40) << facing << " vs " << away;
}

// A box above a floor, seen from straight above, with the sun from the upper left: its shadow
// falls on the floor to the right of it, and the floor on the left stays lit.
TEST_F(GpuRendererTest, TheSunCastsAShadowOnTheFloorBesideACaster) {
  DrawList list;
  CameraPass pass = Camera(false, kAspect);
  pass.view = Mat4::View({0, 10, 0}, Quat::Euler(90, 0, 0));
  list.cameras.push_back(pass);
  list.light.direction = Vec3{1, -1, 0}.Normalized();
  MeshInstance floor;
  floor.model = Mat4::TRS({0, 0, 0}, {}, {20, 0.2f, 20});
  floor.color = Color{0.6f, 0.6f, 0.6f, 1};
  MeshInstance caster;
  caster.model = Mat4::TRS({0, 2, 0}, {}, {1, 1, 1});
  caster.color = Color{0.9f, 0.2f, 0.2f, 1};
  list.meshes = {floor, caster};
  // Maps a world point to its pixel by way of the -1 to 1 range: 0 lands on column 48 of 96. It
  // uses the local pass, not the copy in the list, so it holds for the perspective view only.
  auto pixelOf = [&](Vec3 world) {
    const Vec3 ndc = (pass.projection * pass.view).TransformPoint(world);
    return std::pair{int((ndc.x * 0.5f + 0.5f) * kWidth), int((ndc.y * 0.5f + 0.5f) * kHeight)};
  };
  // The light moves one unit right for each unit it falls. The caster spans x -0.5 to 0.5 and y
  // 1.5 to 2.5 and the floor's top is at 0.1, so the shadow runs from x 0.9 to 2.9 with 1.9 in its
  // middle. The mirrored point at -1.9 stays lit.
  const auto [sx, sy] = pixelOf({1.9f, 0.1f, 0});
  const auto [lx, ly] = pixelOf({-1.9f, 0.1f, 0});
  const PixelImage shadowed = Draw(list);
  const int inShadow = shadowed.Pixel(sx, sy).g, lit = shadowed.Pixel(lx, ly).g;
  EXPECT_LT(inShadow, lit - 25) << inShadow << " vs " << lit;
  // The control: with shadows off both spots must match, which shows that the difference came from
  // the shadow and not from the shading.
  list.light.shadows = false;
  const PixelImage plain = Draw(list);
  EXPECT_NEAR(plain.Pixel(sx, sy).g, plain.Pixel(lx, ly).g, 3);
  // Orthographic passes (the 2D games) draw no shadows.
  list.light.shadows = true;
  list.cameras[0].projection = Mat4::Ortho(-kAspect * 4, kAspect * 4, -4, 4, 0.1f, 50);
  const PixelImage flat = Draw(list);
  // Worked out by hand for the new projection, 12 units wide: 48 + 48 * 1.9 / 6 gives column 63,
  // and its mirror image is column 32.
  const auto [ox, oy] = std::pair{kCx + kCx * 1.9f / (kAspect * 4), kCy};
  EXPECT_NEAR(flat.Pixel(int(ox), oy).g, flat.Pixel(int(2 * kCx - ox), oy).g, 3);
}

// The quad faces -z: seen from the front it draws, seen from behind it is culled; a mirroring
// scale must not make it vanish from the front.
TEST_F(GpuRendererTest, BackFacesAreCulledAlsoUnderMirroringScales) {
  // A negative x scale reverses the winding of the triangles. The mirrored front case catches a
  // renderer that ignores this, and the mirrored behind case catches one that stops culling
  // instead.
  struct Case {
    const char* name;
    Vec3 scale;
    bool fromBehind;
    bool visible;
  } cases[] = {
      {"front", {2, 2, 1}, false, true},
      {"behind", {2, 2, 1}, true, false},
      {"mirrored front", {-2, 2, 1}, false, true},
      {"mirrored behind", {-2, 2, 1}, true, false},
  };
  for (const Case& c : cases) {
    DrawList list;
    list.light.skyGradient = 0;  // the bare clear colour where the quad is culled
    CameraPass pass = Camera(false, kAspect);
    if (c.fromBehind)
      pass.view = Mat4::View({0, 0, 5}, Quat::Euler(0, 180, 0));
    list.cameras.push_back(pass);
    MeshInstance quad;
    quad.mesh = PrimitiveMesh::kQuad;
    quad.model = Mat4::Scale(c.scale);
    quad.color = Color{1, 0, 0, 1};
    quad.unlit = true;
    list.meshes.push_back(quad);
    EXPECT_EQ(Draw(list).Pixel(kCx, kCy), c.visible ? kRed8 : kBackground8) << c.name;
  }
}

TEST_F(GpuRendererTest, ACircleSpriteLeavesItsQuadCornersToTheBackground) {
  DrawList list;
  // The sky gradient keeps its default here, as the corner checks expect an orthographic pass to
  // show the bare clear colour.
  list.cameras.push_back(Camera(true, kAspect));
  SpriteQuad circle;
  circle.size = {2, 2};  // fills the view's height
  circle.style.shape = QuadShape::kCircle;
  circle.style.color = Color{1, 0, 0, 1};
  list.sprites.push_back(circle);
  const PixelImage image = Draw(list);
  EXPECT_EQ(image.Pixel(kCx, kCy), kRed8);
  // Corners of the sprite's square, just inside it.
  const int half = kHeight / 2;
  // The sprite covers columns 16 to 79. This pixel lies 30 columns and 30 rows from the centre,
  // about 42 pixels away and outside the radius of 32; the edge checks below are 28 away and
  // inside.
  EXPECT_EQ(image.Pixel(kCx - half + 2, 2), kBackground8);
  EXPECT_EQ(image.Pixel(kCx + half - 3, kHeight - 3), kBackground8);
  // Edge midpoints are inside the circle.
  EXPECT_EQ(image.Pixel(kCx, 4), kRed8);
  EXPECT_EQ(image.Pixel(kCx - half + 4, kCy), kRed8);
}

TEST_F(GpuRendererTest, SortingOrderDecidesWhichSpriteIsOnTop) {
  DrawList list;
  list.cameras.push_back(Camera(true, kAspect));
  SpriteQuad front;
  front.size = {1, 1};
  front.style.color = Color{1, 0, 0, 1};
  front.sortingOrder = 2;
  SpriteQuad back = front;
  back.style.color = Color{0, 1, 0, 1};
  back.sortingOrder = 1;
  back.model = Mat4::Translate({0, 0, -1});  // nearer the camera, yet drawn first
  // List order and depth both favour the green sprite, so red can win only through its higher
  // sortingOrder.
  list.sprites = {front, back};
  EXPECT_EQ(Draw(list).Pixel(kCx, kCy), kRed8);
}

TEST_F(GpuRendererTest, SeeThroughColoursBlendWithStraightAlpha) {
  DrawList list;
  CameraPass pass = Camera(true, kAspect);
  pass.clearColor = Color::Black();
  list.cameras.push_back(pass);
  SpriteQuad veil;
  veil.size = {10, 10};
  veil.style.color = Color{1, 1, 1, 0.5f};
  list.sprites.push_back(veil);
  const Rgba8 c = Draw(list).Pixel(kCx, kCy);
  // White at half alpha over black gives 255 * 0.5, about 128. Adding the colour unweighted would
  // give 255, and applying alpha twice about 64.
  EXPECT_NEAR(c.r, 128, 2);
  EXPECT_NEAR(c.g, 128, 2);
}

TEST_F(GpuRendererTest, CamerasDrawInDepthOrderIntoTheirViewports) {
  DrawList list;
  CameraPass right = Camera(true, kAspect);
  right.depth = 1;
  right.viewport = {0.5f, 0, 0.5f, 1};
  right.clearColor = Color{0, 1, 0, 1};
  CameraPass full = Camera(true, kAspect);
  full.clearColor = Color{1, 0, 0, 1};
  // Drawn in list order, the full camera's clear would wipe out the right half. The pixel at
  // column 10 also shows that the later camera's clear stays inside its viewport.
  list.cameras = {right, full};  // listed out of order on purpose
  const PixelImage image = Draw(list);
  EXPECT_EQ(image.Pixel(10, kCy), kRed8);
  EXPECT_EQ(image.Pixel(kWidth - 10, kCy), (Rgba8{0, 255, 0, 255}));
}

TEST_F(GpuRendererTest, UiUsesPixelsFromTheBottomLeftAndFills) {
  DrawList list;
  list.cameras.push_back(Camera(true, kAspect));
  UiQuad corner;
  corner.center = {8, 8};
  corner.size = {16, 16};
  corner.style.color = Color{1, 0, 0, 1};
  UiQuad bar;
  // The bar spans columns 28 to 68 and rows 52 to 60. Half filled from the left it ends at column
  // 48, so column 38 is red and column 58 is not.
  bar.center = {kWidth / 2.0f, kHeight - 8.0f};
  bar.size = {40, 8};
  bar.style.color = Color{1, 0, 0, 1};
  bar.style.fill = FillMethod::kHorizontal;
  bar.style.fillAmount = 0.5f;
  list.ui = {corner, bar};
  const PixelImage image = Draw(list);
  EXPECT_EQ(image.Pixel(4, 4), kRed8);
  EXPECT_EQ(image.Pixel(4, kHeight - 5), kBackground8) << "y grows upwards";
  EXPECT_EQ(image.Pixel(kWidth / 2 - 10, kHeight - 8), kRed8) << "filled half";
  EXPECT_EQ(image.Pixel(kWidth / 2 + 10, kHeight - 8), kBackground8) << "empty half";
}

TEST_F(GpuRendererTest, LinesAndText) {
  DrawList list;
  CameraPass pass = Camera(true, kAspect);
  pass.clearColor = Color::Black();
  list.cameras.push_back(pass);
  Polyline line;
  // At y = -0.5 the line's middle falls on row 16, a quarter of the height, and its ends reach
  // past the view's sides at 1.5.
  line.points = {{-2, -0.5f, 0}, {2, -0.5f, 0}};
  line.startWidth = line.endWidth = 0.2f;  // about six pixels
  line.startColor = line.endColor = Color{1, 0, 0, 1};
  list.lines.push_back(line);

  TextStyle style;
  style.fontSize = 24;
  const Vec2 boxMin{4, 36};
  const Vec2 box{88, 26};
  const TextLayout layout = LayoutText(fonts_, "载入中", style, box);
  TextLook look;
  look.color = Color::White();
  // Adds the glyphs to the list's UI quads, so it has to come before the draw.
  AppendUiText(fonts_, layout, look, boxMin, list.ui);
  const PixelImage image = Draw(list);

  EXPECT_EQ(image.Pixel(kCx, kHeight / 4), kRed8);
  EXPECT_EQ(image.Pixel(kCx, kHeight / 4 + 8), (Rgba8{0, 0, 0, 255}));

  int bright = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      // Green singles out the white text, since the red line has none; faint glyph edges under 200
      // are not counted.
      if (image.Pixel(x, y).g < 200)
        continue;
      ++bright;
      EXPECT_TRUE(x >= boxMin.x && x < boxMin.x + box.x && y >= boxMin.y - 6 &&
                  y < boxMin.y + box.y)
          << "text pixel outside its box at " << x << "," << y;
    }
  }
  EXPECT_GT(bright, 60) << "the Chinese glyphs were drawn";
}

TEST_F(GpuRendererTest, ScreenshotsAreWrittenAsPng) {
  DrawList list;
  list.cameras.push_back(Camera(true, kAspect));
  const PixelImage image = Draw(list);
  ASSERT_EQ(image.width, kWidth);
  ASSERT_EQ(image.height, kHeight);
  // The process id keeps test processes that run at the same time from sharing a file.
  const auto path = std::filesystem::temp_directory_path() /
                    ("sg_render_test_" + std::to_string(::getpid()) + ".png");
  ASSERT_TRUE(WritePng(image, path.string()));
  std::ifstream file(path, std::ios::binary);
  char signature[8] = {};
  file.read(signature, 8);
  // A PNG file starts with one non-text byte followed by these three letters.
  EXPECT_EQ(std::string(signature + 1, 3), "PNG");
  file.close();
  std::filesystem::remove(path);
}

TEST(WindowWithoutDisplay, FailsWithAMessageInsteadOfCrashing) {
  // SDL's offscreen driver stands in for a machine without a display: it can render but cannot
  // show anything, so a visible window must be refused.
  const char* previous = std::getenv("SDL_VIDEODRIVER");
  // Copied because setenv may invalidate the pointer that getenv returned.
  const std::string saved = previous ? previous : "";
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  WindowOptions options;
  std::string error;
  const auto window = Window::Open(options, &error);
  // Put back before the checks, so that later tests in this process see the old driver. A variable
  // that was not set is removed rather than left empty.
  if (previous) {
    setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
  } else {
    unsetenv("SDL_VIDEODRIVER");
  }
  EXPECT_EQ(window, nullptr);
  EXPECT_NE(error.find("no display"), std::string::npos) << error;
}

}  // namespace
}  // namespace sg
