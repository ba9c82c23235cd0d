// Camera pictures among the UI (a 3D figure on a card): drawn in their place in the UI's order,
// clipped to their rectangle, over what the UI drew before and under what it draws after.

#include <gtest/gtest.h>

#include <algorithm>

#include "devices/render/offscreen_renderer.h"
#include "platform/render/gpu_renderer.h"

namespace sg {
namespace {

using testing_support::OffscreenRendererTest;
using UiCameraPassTest = OffscreenRendererTest;

constexpr Color kCard{0, 0.6f, 0, 1};
constexpr Color kCover{0, 0, 1, 1};

UiQuad Rect(float x0, float y0, float x1, float y1, Color colour) {
  UiQuad q;
  q.center = {(x0 + x1) / 2, (y0 + y1) / 2};
  q.size = {x1 - x0, y1 - y0};
  q.style.color = colour;
  return q;
}

// A green card over most of the screen, the picture of a lit red box in pixels 24..72 x
// 16..48, and a blue strip drawn after the picture over its right end. The box, turned to show
// three faces, reaches past the picture's left edge: the picture clips it.
DrawList Card() {
  DrawList list;
  CameraPass screen;
  screen.clearColor = Color::Black();
  screen.cullingMask = 0;
  list.cameras.push_back(screen);
  list.ui.push_back(Rect(0, 0, 88, 64, kCard));
  list.ui.push_back(Rect(62, 10, 72, 54, kCover));
  UiCameraPass picture;
  picture.beforeQuad = 1;
  picture.pass.viewport = {
      24.0f / OffscreenRendererTest::kWidth, 16.0f / OffscreenRendererTest::kHeight,
      48.0f / OffscreenRendererTest::kWidth, 32.0f / OffscreenRendererTest::kHeight};
  picture.pass.clear = ClearMode::kDepthOnly;
  picture.pass.view = Mat4::View({0, 0, -4}, Quat::Identity());
  picture.pass.projection = Mat4::Perspective(40, 48.0f / 32.0f, 0.5f, 20);
  picture.pass.cullingMask = 1u << 30;
  list.uiCameras.push_back(picture);
  MeshInstance box;
  box.model = Mat4::TRS({-1.4f, 0, 0}, Quat::Euler(-30, 40, 0), {1.5f, 1.5f, 1.5f});
  box.color = Color{0.9f, 0.15f, 0.1f, 1};
  box.layer = 30;
  list.meshes.push_back(box);
  return list;
}

bool Reddish(Rgba8 p) {
  return p.r > 60 && p.r > p.g + 30 && p.r > p.b + 30;
}

TEST_F(UiCameraPassTest, APictureLiesOverTheUiBeforeItAndUnderTheUiAfterIt) {
  for (const bool smooth : {true, false}) {
    SCOPED_TRACE(smooth ? "smoothed" : "hard edges");
    renderer_->SetSmoothEdges(smooth);
    const PixelImage image = Draw(Card());
    EXPECT_EQ(renderer_->stats().uiCameraPasses, 1);
    const Rgba8 card{0, 153, 0, 255};
    EXPECT_EQ(image.Pixel(58, 44), card) << "where the box leaves the picture empty";
    EXPECT_EQ(image.Pixel(66, 32), (Rgba8{0, 0, 255, 255})) << "the strip drawn after it";
    // The box reaches past the picture's edge at x = 24; left of it the card is untouched.
    EXPECT_TRUE(Reddish(image.Pixel(25, 32))) << "the box inside the picture";
    EXPECT_EQ(image.Pixel(22, 32), card) << "the picture clips the box";
    EXPECT_EQ(image.Pixel(92, 32), (Rgba8{0, 0, 0, 255})) << "the screen pass's clear";

    // Lit: the faces turned to and from the sun differ in brightness.
    int darkest = 255 * 3, brightest = 0, red = 0;
    for (int y = 17; y < 47; ++y) {
      for (int x = 25; x < 61; ++x) {
        const Rgba8 p = image.Pixel(x, y);
        if (!Reddish(p))
          continue;
        ++red;
        darkest = std::min(darkest, p.r + p.g + p.b);
        brightest = std::max(brightest, p.r + p.g + p.b);
      }
    }
    EXPECT_GT(red, 300);
    EXPECT_GT(brightest - darkest, 60) << darkest << ".." << brightest;
  }
}

TEST_F(UiCameraPassTest, APictureUnderAFullScreenBackgroundIsNotDrawn) {
  DrawList list = Card();
  list.ui.push_back(Rect(0, 0, kWidth, kHeight, kCover));  // covers the picture too
  const PixelImage image = Draw(list);
  EXPECT_EQ(renderer_->stats().uiCameraPasses, 0);
  EXPECT_EQ(image.Pixel(40, 32), (Rgba8{0, 0, 255, 255}));
}

}  // namespace
}  // namespace sg
