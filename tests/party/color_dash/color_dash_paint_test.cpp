// Painting and banking on the real floor: fresh paint is anybody's until banked, a bank turns
// exactly the banker's fresh tiles and scores their number, and a box is taken once.
#include <gtest/gtest.h>

#include <string>

#include "party/color_dash/color_dash_fixture.h"
#include "party/minigames/color_dash/color_tags.h"
#include "party/minigames/color_dash/fading_effect.h"
#include "party/minigames/color_dash/floor/color_floor.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/ui/text.h"

namespace sg::testing {
namespace {

class ColorDashPaintTest : public ColorDashFixture {
 protected:
  void SetUp() override {
    StartMatch(4, 0, false);  // four humans standing still: nobody moves unless placed
    EmptySpawner();
    RunTo(1.3);
  }
  // Puts `slot` on `at` and lets the physics see it there.
  void Visit(int slot, Vec2 at) {
    Place(slot, at);
    Frames(3);
  }
  // A colour box just touching `slot`'s side.
  void BankAt(int slot) {
    const Vec2 at = PositionOf(slot);
    DropBox(at + Vec2{0.7f, 0});
    Frames(3);
  }
  static Color ColourOf(GameObject* tile) { return tile->GetComponent<SpriteRenderer>()->color; }
  std::string PopUpText() {
    GameObject* popUp = GameObject::Find("CountPopUp(Clone)");
    if (popUp == nullptr)
      return "";
    return popUp->transform().Find("Text")->gameObject().GetComponent<Text>()->text;
  }

  const ColorFloor& floor = ColorDashFloor();
};

TEST_F(ColorDashPaintTest, PaintTakesOverAndOnlyFreshPaintIsBanked) {
  const Vec2 a = floor.TileCentre(2, 4), b = floor.TileCentre(3, 4), c = floor.TileCentre(5, 6);
  Visit(0, c);
  EXPECT_EQ(TileAt(c)->name(), "RedBlock");
  EXPECT_EQ(ColourOf(TileAt(c)), FreshPaint(0));
  Visit(0, a);
  Visit(1, c);  // blue paints over red's fresh tile
  EXPECT_EQ(TileAt(c)->name(), "BlueBlock");
  EXPECT_EQ(ColourOf(TileAt(c)), FreshPaint(1));
  Visit(0, b);

  BankAt(0);
  // Red's start tile, a and b; not c, which blue took.
  EXPECT_EQ(match().ColorCount[0], 3);
  EXPECT_EQ(PopUpText(), "+3");
  EXPECT_EQ(Tagged(color_tags::kFinish), 0) << "the box is used up";
  for (const Vec2& tile : {a, b, floor.starts[0]}) {
    EXPECT_EQ(TileAt(tile)->name(), "colorBlock");
    EXPECT_EQ(ColourOf(TileAt(tile)), BankedPaint(0));
  }
  EXPECT_EQ(TileAt(c)->name(), "BlueBlock");

  // A banked tile can be painted over; the points it earned stay banked.
  Visit(0, floor.TileCentre(8, 7));  // out of blue's way
  Visit(1, a);
  EXPECT_EQ(TileAt(a)->name(), "BlueBlock");
  EXPECT_EQ(match().ColorCount[0], 3);
  BankAt(1);
  EXPECT_EQ(match().ColorCount[1], 3) << "blue's start tile, c and a";
  EXPECT_EQ(match().ColorCount[0], 3);
  EXPECT_EQ(match().ColorCount[2], 0);
}

TEST_F(ColorDashPaintTest, BankingWithNothingFreshAddsZeroAndSaysSo) {
  BankAt(2);
  EXPECT_EQ(match().ColorCount[2], 1) << "green's start tile";
  Destroy(GameObject::Find("CountPopUp(Clone)"));
  Frame();
  BankAt(2);
  EXPECT_EQ(match().ColorCount[2], 1);
  EXPECT_EQ(PopUpText(), "+0");
}

TEST_F(ColorDashPaintTest, TwoPlayersTouchingOneBoxInOneStepTakeItOnce) {
  for (const bool rocket : {false, true}) {
    SCOPED_TRACE(rocket ? "rocket box" : "colour box");
    ColorGameController& spawner = game();
    spawner.ColorBoxCount = 2;
    spawner.RocketBoxCount = 2;
    const Vec2 at = rocket ? Vec2{0, -2.5f} : Vec2{0, 2.5f};
    Place(0, at + Vec2{0, -0.7f});
    Place(1, at + Vec2{0, 0.7f});
    DropBox(at, rocket);
    Frames(2);
    EXPECT_EQ(rocket ? spawner.RocketBoxCount : spawner.ColorBoxCount, 1) << "counted off once";
    EXPECT_EQ(rocket ? spawner.ColorBoxCount : spawner.RocketBoxCount, 2);
    if (rocket) {
      int launches = 0;
      for (FadingEffect* effect : GameObject::FindObjectsOfType<FadingEffect>())
        launches += effect->gameObject().name() == "RocketLaunch(Clone)" ? 1 : 0;
      EXPECT_EQ(launches, 1);
    } else {
      EXPECT_NE(match().ColorCount[0] == 0, match().ColorCount[1] == 0)
          << "one of them banked: red " << match().ColorCount[0] << ", blue "
          << match().ColorCount[1];
    }
    // Out of the rockets' way before the next round.
    Place(0, floor.starts[0]);
    Place(1, floor.starts[1]);
    Frames(30);
  }
}

}  // namespace
}  // namespace sg::testing
