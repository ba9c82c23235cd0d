#include "platform/render/frame_damage.h"

#include <gtest/gtest.h>

namespace sg {
namespace {

UiQuad Quad(float x, float y, float w, float h) {
  UiQuad q;
  q.center = {x, y};
  q.size = {w, h};
  return q;
}

DrawList WithUi(std::vector<UiQuad> ui) {
  DrawList list;
  list.cameras.emplace_back();
  list.ui = std::move(ui);
  return list;
}

TEST(FrameDamage, OnlyTheBoxAroundChangedUiQuadsOldAndNewIsRedrawn) {
  const DrawList base = WithUi({Quad(100, 100, 20, 20), Quad(500, 300, 40, 10)});
  DrawList moved = base;
  moved.ui[0].center = {110, 100};
  EXPECT_EQ(UiDamage(base, moved, 960, 540), (DamageRect{89, 89, 32, 22}))
      << "where it was and where it is, a pixel out";
  DrawList recoloured = base;
  recoloured.ui[1].style.color = Color::Black();
  EXPECT_EQ(UiDamage(base, recoloured, 960, 540), (DamageRect{479, 294, 42, 12}));
  DrawList offScreen = WithUi({Quad(-100, 100, 20, 20), base.ui[1]});
  DrawList offScreenMoved = offScreen;
  offScreenMoved.ui[0].center.x = -120;
  EXPECT_EQ(UiDamage(offScreen, offScreenMoved, 960, 540)->width, 0) << "nothing to redraw";
  EXPECT_EQ(UiDamage(base, base, 960, 540)->width, 0);
}

TEST(FrameDamage, AnyOtherChangeOrMostOfTheScreenMeansAWholeFrame) {
  const DrawList base = WithUi({Quad(100, 100, 20, 20)});
  DrawList world = base;
  world.sprites.emplace_back();
  EXPECT_FALSE(UiDamage(base, world, 960, 540).has_value());
  DrawList camera = base;
  camera.cameras[0].clearColor = Color::Black();
  EXPECT_FALSE(UiDamage(base, camera, 960, 540).has_value());
  DrawList more = base;
  more.ui.push_back(Quad(5, 5, 2, 2));
  EXPECT_FALSE(UiDamage(base, more, 960, 540).has_value());
  DrawList big = base;
  big.ui[0].center = {480, 270};
  big.ui[0].size = {900, 500};
  EXPECT_FALSE(UiDamage(base, big, 960, 540).has_value());
}

}  // namespace
}  // namespace sg
