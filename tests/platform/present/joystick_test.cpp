/*
 * Drives two on-screen joysticks with touches, keys and gamepad axes, and checks the direction
 * each one reports. Input is queued on the engine, a Frame lets the sticks read it, and the
 * results are then read from the stick, from its knob or through the static axis lookup. Each
 * stick has its own player index and axis names, which is what keeps the two apart.
 */
#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/joystick.h"
#include "platform/ui/rect_transform.h"
#include "support/engine_fixture.h"

namespace sg {
namespace {

// Two sticks on a 960 x 540 landscape screen at a canvas scale of 0.5: each base is 200 pixels
// wide, so a drag of 100 pixels from its centre is full deflection.
class JoystickTest : public testing::EngineFixture {
 protected:
  void SetUp() override {
    // The screen size is set before the canvas exists and before the first Frame. The stick
    // centres then lie at pixels (180, 270) and (780, 270), so the bases do not overlap.
    engine().screen().width = 960;
    engine().screen().height = 540;
    canvas_ = GameObject::Create("Canvas");
    canvas_->AddComponent<Canvas>()->referenceResolution = {1920, 1080};
    canvas_->AddComponent<RectTransform>()->Stretch();
    left_ = AddStick("LeftStick", {-600, 0}, 0, "Horizontal1", "Vertical1");
    right_ = AddStick("RightStick", {600, 0}, 1, "Horizontal2", "Vertical2");
    Frame();
  }

  Joystick* AddStick(const char* name, Vec2 position, int player, const char* h, const char* v) {
    GameObject* go = GameObject::Create(name, canvas_);
    go->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, position, {400, 400});
    go->AddComponent<Image>()->sprite = Sprite::Circle();
    auto* stick = go->AddComponent<Joystick>();
    // The player index picks the keys and gamepad that also steer this stick. The axis names are
    // what GetAxis looks up.
    stick->player = player;
    stick->horizontalAxis = h;
    stick->verticalAxis = v;
    GameObject* knob = GameObject::Create("Knob", go);
    knob->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {}, {160, 160});
    // The knob lies over the base, so it must not catch the touch meant for the Joystick on the
    // base object.
    knob->AddComponent<Image>()->raycastTarget = false;
    stick->knob = knob;
    return stick;
  }

  Vec2 Centre(const Joystick* stick) {
    return stick->gameObject().GetComponent<RectTransform>()->screenRect().center();
  }

  GameObject* canvas_ = nullptr;
  Joystick* left_ = nullptr;
  Joystick* right_ = nullptr;
};

TEST_F(JoystickTest, DraggingGivesAxesWithinTheUnitCircle) {
  const Vec2 c = Centre(left_);
  EXPECT_TRUE(left_->released());
  engine().input().PointerDown(1, c + Vec2{50, 0});
  Frame();
  EXPECT_TRUE(left_->isHeld());
  // 50 of the 100 pixels to full deflection give 0.5.
  EXPECT_NEAR(left_->Horizontal(), 0.5f, 1e-4);
  EXPECT_NEAR(left_->Vertical(), 0, 1e-4);

  engine().input().PointerMove(1, c + Vec2{300, 300});  // far outside: clamped to length 1
  Frame();
  // The drag is (3, 3) in units of full deflection. Scaled back to length 1 it keeps its
  // direction, so both axes are 0.7071.
  EXPECT_NEAR(left_->Horizontal(), 0.7071f, 1e-3);
  EXPECT_NEAR(left_->Vertical(), 0.7071f, 1e-3);
  // The knob follows, in the base's reference units (100 pixels = 200 units).
  const Vec2 knob = left_->knob->GetComponent<RectTransform>()->anchoredPosition;
  // 0.7071 of the base's 200 unit radius is 141.4.
  EXPECT_NEAR(knob.x, 141.4f, 0.5f);
  EXPECT_NEAR(knob.y, 141.4f, 0.5f);

  engine().input().PointerUp(1, c + Vec2{300, 300});
  Frame();
  EXPECT_FALSE(left_->isHeld());
  EXPECT_TRUE(left_->released());
  EXPECT_EQ(left_->Direction(), (Vec2{0, 0}));
  EXPECT_EQ(left_->knob->GetComponent<RectTransform>()->anchoredPosition, (Vec2{0, 0}));
}

TEST_F(JoystickTest, EachStickFollowsOnlyTheTouchThatGrabbedIt) {
  engine().input().PointerDown(1, Centre(left_) + Vec2{0, -100});
  engine().input().PointerDown(2, Centre(right_) + Vec2{-100, 0});
  Frame();
  EXPECT_NEAR(left_->Vertical(), -1, 1e-4);
  EXPECT_NEAR(right_->Horizontal(), -1, 1e-4);
  EXPECT_NEAR(Joystick::GetAxis("Vertical1"), -1, 1e-4);
  EXPECT_NEAR(Joystick::GetAxis("Horizontal2"), -1, 1e-4);
  // An axis name that no stick carries reads as 0.
  EXPECT_EQ(Joystick::GetAxis("NoSuchAxis"), 0);

  // Touch 2 wanders over the left stick: the left stick does not care.
  engine().input().PointerMove(2, Centre(left_) + Vec2{100, 0});
  Frame();
  EXPECT_NEAR(left_->Horizontal(), 0, 1e-4);
  // Touch 2 is now at x = 280, 500 pixels left of the right stick's centre, so that stick stays
  // clamped at -1.
  EXPECT_LT(right_->Horizontal(), -0.99f);  // still steering the right one, from afar
  engine().input().PointerUp(1, Centre(left_));
  Frame();
  EXPECT_TRUE(left_->released());
  EXPECT_TRUE(right_->isHeld());
}

TEST_F(JoystickTest, KeyboardSetsAndGamepadsReachTheSameAxes) {
  engine().input().KeyDown("D");  // player 1's right
  engine().input().SetGamepadAxes(1, {0, 0.6f});
  Frame();
  EXPECT_EQ(left_->Direction(), (Vec2{1, 0}));
  // released() looks at the direction and isHeld() at the touch, so a key alone makes both of them
  // false.
  EXPECT_FALSE(left_->released());
  EXPECT_FALSE(left_->isHeld());
  EXPECT_EQ(right_->Direction(), (Vec2{0, 0.6f}));
  // A drag the other way adds to the key and the sum is clamped.
  engine().input().PointerDown(1, Centre(left_) + Vec2{-50, 0});
  Frame();
  // The key gives 1 and the drag -0.5, which add up to 0.5.
  EXPECT_NEAR(left_->Horizontal(), 0.5f, 1e-4);
  // Key, gamepad and touch all have to let go, since any one of them would keep its stick
  // deflected.
  engine().input().KeyUp("D");
  engine().input().SetGamepadAxes(1, {});
  engine().input().PointerUp(1, Centre(left_));
  Frame();
  EXPECT_TRUE(left_->released());
  EXPECT_TRUE(right_->released());
}

TEST_F(JoystickTest, ADisabledStickLetsGo) {
  engine().input().PointerDown(1, Centre(left_) + Vec2{100, 0});
  Frame();
  ASSERT_TRUE(left_->isHeld());
  // No PointerUp is sent and no Frame runs between the two calls, so switching the object off must
  // itself drop the touch and reset the direction.
  left_->gameObject().SetActive(false);
  left_->gameObject().SetActive(true);
  EXPECT_FALSE(left_->isHeld());
  EXPECT_TRUE(left_->released());
}

}  // namespace
}  // namespace sg
