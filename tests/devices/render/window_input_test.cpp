#include <gtest/gtest.h>

#include <string_view>

#include "platform/render/key_names.h"
#include "platform/render/window_coordinates.h"

namespace sg {
namespace {

// Scancodes are the USB HID usage numbers, which SDL keeps.
TEST(KeyNames, PhysicalKeysHaveTheEngineNames) {
  struct Case {
    int scancode;
    std::string_view name;
  } cases[] = {
      {41, "Escape"},      {44, "Space"},     {4, "A"},           {26, "W"},
      {29, "Z"},           {30, "1"},         {39, "0"},          {82, "Up"},
      {81, "Down"},        {80, "Left"},      {79, "Right"},      {225, "LeftShift"},
      {229, "RightShift"}, {224, "LeftCtrl"}, {228, "RightCtrl"}, {40, "Return"},
      {89, "KP1"},         {96, "KP8"},       {98, "KP0"},        {58, "F1"},
      {68, "F11"},         {69, "F12"},       {0, "Unknown"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(KeyNameForScancode(c.scancode), c.name) << c.scancode;
}

TEST(WindowCoordinates, MouseAndTouchUseFramebufferPixelsFromTheBottomLeft) {
  // Top-left point of a 960 x 540 window is the top-left pixel; bottom-left is the origin.
  EXPECT_EQ(MousePointToPixels(0, 0, 960, 540, 960, 540), (Vec2{0, 539}));
  EXPECT_EQ(MousePointToPixels(0, 539, 960, 540, 960, 540), (Vec2{0, 0}));
  EXPECT_EQ(MousePointToPixels(959, 270, 960, 540, 960, 540), (Vec2{959, 269}));
  // A high-density screen with twice the pixels.
  EXPECT_EQ(MousePointToPixels(100, 0, 540, 960, 1080, 1920), (Vec2{200, 1918}));
  EXPECT_EQ(TouchPointToPixels(0.25f, 0.0f, 540, 960), (Vec2{135, 960}));
  EXPECT_EQ(TouchPointToPixels(0.5f, 1.0f, 540, 960), (Vec2{270, 0}));
}

TEST(WindowCoordinates, AResizedWindowKeepsItsCentreAndStaysOnScreen) {
  const PointRect screen{0, 0, 1280, 1024};
  struct Case {
    PointRect old;
    int width, height;
    PointRect expected;
  };
  const Case cases[] = {
      // Portrait in the middle turns landscape about the same centre.
      {{370, 32, 540, 960}, 960, 540, {160, 242, 960, 540}},
      // Near the right edge: pushed left until it fits.
      {{700, 32, 540, 960}, 960, 540, {320, 242, 960, 540}},
      // Landscape near the top turns portrait: pushed down onto the screen.
      {{160, 0, 960, 540}, 540, 960, {370, 0, 540, 960}},
      // Larger than the screen: the top-left corner stays in view.
      {{0, 0, 540, 960}, 1400, 1100, {0, 0, 1400, 1100}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ResizedAboutCentre(c.old, c.width, c.height, screen), c.expected)
        << c.old.x << "," << c.old.y;
  // A screen that does not start at the origin (a second monitor).
  EXPECT_EQ(ResizedAboutCentre({1300, 10, 540, 960}, 960, 540, {1280, 0, 1920, 1080}),
            (PointRect{1280, 220, 960, 540}));
}

}  // namespace
}  // namespace sg
