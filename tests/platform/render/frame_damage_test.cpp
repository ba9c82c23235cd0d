/*
 * Compares two draw lists and checks which pixel boxes must be redrawn to get from one to the
 * other. The answer takes three forms: a list of boxes, an empty list when nothing on the screen
 * changes, and no value when the whole frame has to be redrawn. Most tests copy a base list,
 * change one thing and compare. UI quads are given in pixels, while sprites and meshes are in
 * world units and reach pixels through the camera.
 */
#include "platform/render/frame_damage.h"

#include <gtest/gtest.h>

namespace sg {
namespace {

using Rects = std::vector<DamageRect>;

// The position is the centre, so Quad(100, 100, 20, 20) covers pixels 90 to 110 both ways.
UiQuad Quad(float x, float y, float w, float h) {
  UiQuad q;
  q.center = {x, y};
  q.size = {w, h};
  return q;
}

// One orthographic camera showing world x -48..48, y -27..27 on 960 x 540: ten pixels a unit.
DrawList WithUi(std::vector<UiQuad> ui) {
  DrawList list;
  CameraPass pass;
  pass.view = Mat4::View({0, 0, -10}, Quat::Identity());
  pass.projection = Mat4::Ortho(-48, 48, -27, 27, 0.1f, 100);
  list.cameras.push_back(pass);
  list.ui = std::move(ui);
  return list;
}

SpriteQuad SpriteAt(float x, float y) {
  SpriteQuad s;
  s.model = Mat4::Translate({x, y, 0});
  s.size = {2, 2};
  return s;
}

TEST(FrameDamage, OnlyBoxesAroundChangedUiQuadsAndSpritesOldAndNewAreRedrawn) {
  const DrawList base = WithUi({Quad(100, 100, 20, 20), Quad(500, 300, 40, 10)});
  DrawList moved = base;
  // The old quad covers x 90..110 and the new one 100..120. Together that is 90..120 by 90..110,
  // and one pixel more on each side gives 89, 89, 32, 22.
  moved.ui[0].center = {110, 100};
  EXPECT_EQ(FrameDamage(base, moved, 960, 540), (Rects{{89, 89, 32, 22}}))
      << "where it was and where it is, a pixel out";
  DrawList recoloured = base;
  recoloured.ui[1].style.color = Color::Black();
  // A change of style alone redraws the quad where it stands: 480..520 by 295..305, plus the pixel
  // of margin.
  EXPECT_EQ(FrameDamage(base, recoloured, 960, 540), (Rects{{479, 294, 42, 12}}));
  // The quad ends at x = -90 before the move and at -110 after it, so it never touches the screen.
  DrawList offScreen = WithUi({Quad(-100, 100, 20, 20), base.ui[1]});
  DrawList offScreenMoved = offScreen;
  offScreenMoved.ui[0].center.x = -120;
  EXPECT_EQ(FrameDamage(offScreen, offScreenMoved, 960, 540), Rects{}) << "nothing to redraw";
  EXPECT_EQ(FrameDamage(base, base, 960, 540), Rects{});
  DrawList word = WithUi({Quad(100, 100, 20, 20), Quad(125, 100, 20, 20)});
  DrawList wordPulsed = word;
  // At size 22 the letters cover 89..111 and 114..136. With the margin they reach 112 and 113,
  // close enough to be joined into 88..137, a box 49 wide and 24 high.
  wordPulsed.ui[0].size = {22, 22};
  wordPulsed.ui[1].size = {22, 22};
  EXPECT_EQ(FrameDamage(word, wordPulsed, 960, 540), (Rects{{88, 88, 49, 24}}))
      << "neighbouring letters are redrawn as one box";

  DrawList cars = base;
  cars.sprites = {SpriteAt(0, 0), SpriteAt(10, 10)};
  DrawList carsMoved = cars;
  // One unit is ten pixels, so the sprite goes from 570..590 to 580..600; the joined 570..600
  // grows to 32 pixels with the margin.
  carsMoved.sprites[1] = SpriteAt(11, 10);
  // World (10, 10) is pixel (580, 370); the 2-unit sprite spans 20 pixels.
  EXPECT_EQ(FrameDamage(cars, carsMoved, 960, 540), (Rects{{569, 359, 32, 22}}));
}

TEST(FrameDamage, ChangesFarApartKeepAFewBoxesOfTheirOwn) {
  DrawList before = WithUi({});
  for (int i = 0; i < 8; ++i)
    before.ui.push_back(Quad(50 + 120 * float(i), 50 + 60 * float(i), 10, 10));
  DrawList after = before;
  for (UiQuad& q : after.ui)
    q.center.x += 2;
  const auto rects = FrameDamage(before, after, 960, 540);
  ASSERT_TRUE(rects.has_value());
  // Eight quads change, but at most four boxes come back, and at least two, so distant changes are
  // not all merged. How they are grouped is left open.
  EXPECT_LE(rects->size(), 4u);
  EXPECT_GE(rects->size(), 2u);
  // Whatever the grouping, each quad must lie wholly within a single box; 5 is half its size.
  for (const UiQuad& q : after.ui) {
    bool inside = false;
    for (const DamageRect& r : *rects)
      inside = inside || (q.center.x - 5 >= r.x && q.center.x + 5 <= r.x + r.width &&
                          q.center.y - 5 >= r.y && q.center.y + 5 <= r.y + r.height);
    EXPECT_TRUE(inside) << q.center.x;
  }
}

// A card picture: a camera pass among the UI over pixels 100..200 x 50..250, seeing layer 30
// only; the screen's camera leaves that layer out.
DrawList WithCardPicture() {
  DrawList list = WithUi({Quad(150, 150, 200, 300), Quad(150, 60, 100, 20)});
  list.cameras[0].cullingMask = ~(1u << 30);
  UiCameraPass card;
  // The viewport is in fractions of the screen, hence the pixel values divided by 960 and 540.
  card.pass.viewport = {100.0f / 960, 50.0f / 540, 100.0f / 960, 200.0f / 540};
  card.pass.cullingMask = 1u << 30;
  // Places the pass between the two quads: after quad 0 and before quad 1.
  card.beforeQuad = 1;
  list.uiCameras.push_back(card);
  // The ground keeps its default layer, which the screen's camera sees; only the figure belongs to
  // the picture.
  MeshInstance figure, ground;
  figure.layer = 30;
  list.meshes = {figure, ground};
  return list;
}

TEST(FrameDamage, WhatOnlyAPictureAmongTheUiShowsRedrawsThatPicture) {
  const DrawList base = WithCardPicture();
  // The picture's 100..200 by 50..250 with one pixel of margin.
  const Rects picture{{99, 49, 102, 202}};
  // Each change is applied to its own copy of the base list, and an empty damage means a whole
  // frame. When the picture moves by ten pixels, 100..200 and 110..210 join to 100..210, which the
  // margin widens to 112.
  struct Case {
    const char* change;
    void (*apply)(DrawList&);
    std::optional<Rects> damage;
  };
  const Case cases[] = {
      {"its figure moves",
       [](DrawList& l) {
         // Only the picture sees layer 30, so its viewport bounds the damage and the mesh's own
         // extent does not matter.
         l.meshes[0].model = Mat4::Translate({0, 1, 0});
       },
       picture},
      {"its figure's eye sprite blinks",
       [](DrawList& l) {
         SpriteQuad eye;
         eye.layer = 30;
         l.sprites = {eye};
       },
       std::nullopt},  // one more item
      {"the picture moves", [](DrawList& l) { l.uiCameras[0].pass.viewport.x = 110.0f / 960; },
       Rects{{99, 49, 112, 202}}},
      {"a mesh the screen sees moves",
       [](DrawList& l) {
         l.meshes[1].model = Mat4::Translate({0, 1, 0});
       },
       std::nullopt},
      {"the figure steps onto a layer the screen sees", [](DrawList& l) { l.meshes[0].layer = 0; },
       std::nullopt},
      {"the picture changes its place among the quads",
       [](DrawList& l) { l.uiCameras[0].beforeQuad = 2; }, std::nullopt},
      {"a second picture appears", [](DrawList& l) { l.uiCameras.push_back(l.uiCameras[0]); },
       std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    DrawList after = base;
    c.apply(after);
    EXPECT_EQ(FrameDamage(base, after, 960, 540), c.damage);
  }
  // Both lists hold one sprite here, so only its position differs; in the blinking case above the
  // number of sprites changed, which costs a whole frame.
  DrawList sameSpritesBefore = base, sameSpritesAfter = base;
  SpriteQuad eye;
  eye.layer = 30;
  sameSpritesBefore.sprites = {eye};
  eye.model = Mat4::Translate({0.1f, 0, 0});
  sameSpritesAfter.sprites = {eye};
  EXPECT_EQ(FrameDamage(sameSpritesBefore, sameSpritesAfter, 960, 540), picture)
      << "a sprite only the picture sees";
}

TEST(FrameDamage, AnyOtherChangeOrMostOfTheScreenMeansAWholeFrame) {
  const DrawList base = WithUi({Quad(100, 100, 20, 20)});
  DrawList world = base;
  world.sprites.emplace_back();
  EXPECT_FALSE(FrameDamage(base, world, 960, 540).has_value()) << "one more sprite";
  DrawList camera = base;
  camera.cameras[0].clearColor = Color::Black();
  EXPECT_FALSE(FrameDamage(base, camera, 960, 540).has_value());
  DrawList mesh = base;
  mesh.meshes.emplace_back();
  EXPECT_FALSE(FrameDamage(base, mesh, 960, 540).has_value());
  DrawList more = base;
  // Even a tiny quad forces a whole frame when it is an addition: boxes are given only while the
  // number of items stays the same.
  more.ui.push_back(Quad(5, 5, 2, 2));
  EXPECT_FALSE(FrameDamage(base, more, 960, 540).has_value());
  DrawList big = base;
  big.ui[0].center = {480, 270};
  // 900 x 500 pixels is about 87% of the screen, too much for a box of its own.
  big.ui[0].size = {900, 500};
  EXPECT_FALSE(FrameDamage(base, big, 960, 540).has_value());
}

}  // namespace
}  // namespace sg
