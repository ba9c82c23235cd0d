#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/render/draw_list.h"
#include "platform/render/font_atlas.h"
#include "platform/render/gpu_renderer.h"
#include "platform/render/image.h"
#include "platform/render/window.h"

namespace sg::testing_support {

// A hidden window and a renderer for tests that check pixels. Tests skip when no OpenGL 3.3
// context can be had (no display and no offscreen driver).
class OffscreenRendererTest : public ::testing::Test {
 public:
  static constexpr int kWidth = 96, kHeight = 64;

 protected:
  void SetUp() override {
    WindowOptions options;
    options.hidden = true;
    options.width = kWidth;
    options.height = kHeight;
    options.msaaSamples = 0;  // exact pixels
    options.vsync = false;
    std::string error;
    window_ = Window::Open(options, &error);
    if (!window_)
      GTEST_SKIP() << "no OpenGL available: " << error;
    renderer_ = GpuRenderer::Create(&error);
    ASSERT_NE(renderer_, nullptr) << error;
    fonts_.AddDefaultFaces();
    renderer_->SetFontAtlas(&fonts_);
  }

  void TearDown() override {
    renderer_.reset();
    window_.reset();
  }

  PixelImage Draw(const DrawList& list) {
    window_->BeginFrame();
    renderer_->Render(list, window_->width(), window_->height());
    return window_->ReadPixels();
  }

  std::unique_ptr<Window> window_;
  std::unique_ptr<GpuRenderer> renderer_;
  FontAtlas fonts_;
};

}  // namespace sg::testing_support
