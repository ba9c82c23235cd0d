// What perspective passes get beyond their meshes: edges smoothed by the post pass, and the sky
// gradient behind them.

#include <gtest/gtest.h>

#include "devices/render/offscreen_renderer.h"
#include "platform/render/gpu_renderer.h"

namespace sg {
namespace {

using testing_support::OffscreenRendererTest;
using PerspectiveLookTest = OffscreenRendererTest;

constexpr float kAspect =
    static_cast<float>(OffscreenRendererTest::kWidth) / OffscreenRendererTest::kHeight;

CameraPass Camera(bool orthographic) {
  CameraPass pass;
  pass.clearColor = Color::Black();
  pass.view = Mat4::View({0, 0, -5}, Quat::Identity());
  pass.projection = orthographic ? Mat4::Ortho(-kAspect, kAspect, -1, 1, 0.1f, 50)
                                 : Mat4::Perspective(60, kAspect, 0.1f, 50);
  return pass;
}

// An unlit red box turned about the view axis, so its edges cross pixels at a slant, on black.
DrawList SlantedBox(bool orthographic) {
  DrawList list;
  list.light.skyGradient = 0;
  list.cameras.push_back(Camera(orthographic));
  MeshInstance box;
  box.model = Mat4::TRS({0, 0, 0}, Quat::Euler(0, 0, 27), {1.2f, 1.2f, 1.2f});
  box.color = Color{1, 0, 0, 1};
  box.unlit = true;
  list.meshes.push_back(box);
  return list;
}

// Pixels whose red lies strictly between the background's and the box's: the edge's blend.
int PartlyCoveredPixels(const PixelImage& image) {
  int count = 0;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const int r = image.Pixel(x, y).r;
      count += r > 20 && r < 235 ? 1 : 0;
    }
  }
  return count;
}

TEST_F(PerspectiveLookTest, PerspectiveEdgesBlendWithWhatLiesBehindThem) {
  const DrawList list = SlantedBox(false);
  const PixelImage smooth = Draw(list);
  EXPECT_EQ(renderer_->stats().smoothedPasses, 1);
  // The box's outline runs over about a hundred pixels; most of them are partly covered.
  EXPECT_GT(PartlyCoveredPixels(smooth), 40);
  // Inside and outside stay exact.
  EXPECT_EQ(smooth.Pixel(kWidth / 2, kHeight / 2), (Rgba8{255, 0, 0, 255}));
  EXPECT_EQ(smooth.Pixel(1, 1), (Rgba8{0, 0, 0, 255}));

  renderer_->SetSmoothEdges(false);
  const PixelImage hard = Draw(list);
  EXPECT_EQ(renderer_->stats().smoothedPasses, 0);
  EXPECT_EQ(PartlyCoveredPixels(hard), 0);
}

TEST_F(PerspectiveLookTest, FlatFramesAndFramesOverKeptPixelsDrawStraightIntoTheOutput) {
  // Orthographic passes (the 2D games) have only sprites and SDF shapes, smooth already.
  DrawList flat = SlantedBox(true);
  Draw(flat);
  EXPECT_EQ(renderer_->stats().smoothedPasses, 0);
  // A first pass that keeps what lies under it cannot draw into a target that lacks it.
  DrawList over = SlantedBox(false);
  over.cameras[0].clear = ClearMode::kDepthOnly;
  Draw(over);
  EXPECT_EQ(renderer_->stats().smoothedPasses, 0);
}

TEST_F(PerspectiveLookTest, TheUiIsDrawnOverTheResolvedScene) {
  DrawList list = SlantedBox(false);
  UiQuad square;
  square.center = {7, 7};
  square.size = {10, 10};
  square.style.color = Color{0, 1, 0, 1};
  list.ui.push_back(square);
  const PixelImage image = Draw(list);
  EXPECT_EQ(image.Pixel(6, 6), (Rgba8{0, 255, 0, 255}));
  EXPECT_EQ(image.Pixel(kWidth / 2, kHeight / 2), (Rgba8{255, 0, 0, 255}));
}

// A camera looking level: the clear colour at the horizon (the middle row) and below it,
// deeper overhead; a gradient of 0 is the plain clear.
TEST_F(PerspectiveLookTest, TheSkyDeepensFromTheHorizonUp) {
  DrawList list;
  CameraPass pass = Camera(false);
  pass.clearColor = Color::Rgb8(150, 200, 240);
  list.cameras.push_back(pass);
  const PixelImage sky = Draw(list);
  EXPECT_EQ(renderer_->stats().skyPasses, 1);
  const Rgba8 top = sky.Pixel(kWidth / 2, kHeight - 1),
              horizon = sky.Pixel(kWidth / 2, kHeight / 2);
  const Rgba8 below = sky.Pixel(kWidth / 2, 0);
  EXPECT_NEAR(horizon.r, 150, 12);
  EXPECT_NEAR(horizon.b, 240, 3);
  EXPECT_LT(top.r, horizon.r - 30);
  EXPECT_LT(top.g, horizon.g - 20);
  EXPECT_EQ(below, (Rgba8{150, 200, 240, 255}));
  // Upwards it only deepens: no band where it turns lighter again.
  for (int y = kHeight / 2 + 1; y < kHeight; ++y)
    EXPECT_LE(sky.Pixel(kWidth / 2, y).r, sky.Pixel(kWidth / 2, y - 1).r) << y;

  list.light.skyGradient = 0;
  const PixelImage flat = Draw(list);
  EXPECT_EQ(renderer_->stats().skyPasses, 0);
  EXPECT_EQ(flat.Pixel(kWidth / 2, kHeight - 1), (Rgba8{150, 200, 240, 255}));
}

}  // namespace
}  // namespace sg
