/*
 * Feeds hand-made window events through an InputRouter into an InputState and checks what the
 * following frame sees. Send applies an event between frames. NextFrame then flushes whatever the
 * router still holds back, opens the frame and returns its pointer events. No engine is needed, so
 * the fixture itself keeps the frame calls in order.
 */
#include <gtest/gtest.h>

#include "platform/present/input_router.h"

namespace sg {
namespace {

InputEvent Key(InputEventType type, std::string_view name, bool repeat = false) {
  InputEvent e;
  e.type = type;
  e.name = name;
  e.repeat = repeat;
  return e;
}

// Touch events are told apart by finger and mouse events by button, so a test sets the one that
// matters and leaves the other at 0.
InputEvent Pointer(InputEventType type, Vec2 position, int64_t finger = 0, int button = 0) {
  InputEvent e;
  e.type = type;
  e.position = position;
  e.finger = finger;
  e.button = button;
  return e;
}

// The device is the controller's own id, not a player number. The router maps one to the other.
InputEvent Pad(InputEventType type, int device, std::string_view name = {}, float value = 0) {
  InputEvent e;
  e.type = type;
  e.device = device;
  e.name = name;
  e.value = value;
  return e;
}

class InputRouterTest : public ::testing::Test {
 protected:
  // Events arrive between frames, as the window loop delivers them.
  void Send(const InputEvent& e) {
    // Closes the frame the test was reading before the new event goes in. The flag keeps EndFrame
    // to one call per BeginFrame, however many events follow.
    if (inFrame_)
      input_.EndFrame();
    inFrame_ = false;
    router_.Apply(e, input_);
  }
  // What the next frame sees.
  const std::vector<InputState::PointerEvent>& NextFrame() {
    if (inFrame_)
      input_.EndFrame();
    // Flush has to come before BeginFrame, or a merged move still held by the router would miss
    // this frame.
    router_.Flush(input_);
    input_.BeginFrame();
    inFrame_ = true;
    // The list belongs to input_, so tests read it before they send more events.
    return input_.pointerEventsThisFrame();
  }

  InputRouter router_;
  InputState input_;
  bool inFrame_ = false;
};

TEST_F(InputRouterTest, KeysByNameWithoutAutoRepeat) {
  Send(Key(InputEventType::kKeyDown, "W"));
  NextFrame();
  EXPECT_TRUE(input_.GetKeyDown("W"));
  EXPECT_EQ(input_.PlayerAxes(0), (Vec2{0, 1}));
  Send(Key(InputEventType::kKeyDown, "W", true));
  NextFrame();
  EXPECT_FALSE(input_.GetKeyDown("W"));  // a repeat is not a new press
  EXPECT_TRUE(input_.GetKey("W"));
  Send(Key(InputEventType::kKeyUp, "W"));
  NextFrame();
  EXPECT_TRUE(input_.GetKeyUp("W"));
  EXPECT_EQ(input_.PlayerAxes(0), (Vec2{0, 0}));

  InputEvent text;
  text.type = InputEventType::kTextInput;
  // The text field is a fixed array, and snprintf keeps it terminated. This string needs four
  // UTF-8 bytes plus the terminator.
  std::snprintf(text.text, sizeof text.text, "%s", "帅a");
  Send(text);
  NextFrame();
  EXPECT_EQ(input_.typedThisFrame(), "帅a");
}

TEST_F(InputRouterTest, TheLeftMouseButtonIsPointerZeroAndMovesMerge) {
  Send(Pointer(InputEventType::kMouseMove, {1, 1}));
  Send(Pointer(InputEventType::kMouseMove, {2, 2}));
  Send(Pointer(InputEventType::kMouseDown, {3, 3}));
  Send(Pointer(InputEventType::kMouseMove, {4, 4}));
  Send(Pointer(InputEventType::kMouseMove, {5, 5}));
  Send(Pointer(InputEventType::kMouseDown, {6, 6}, 0, 1));  // right button: ignored
  const auto& events = NextFrame();
  // Six events become three: a move to (2, 2), the press, and a move to (5, 5). The press ends the
  // first merge, so the order of moves and presses survives.
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].kind, InputState::PointerEvent::kMove);
  EXPECT_EQ(events[0].position, (Vec2{2, 2}));
  EXPECT_EQ(events[1].kind, InputState::PointerEvent::kDown);
  EXPECT_EQ(events[1].id, 0);
  EXPECT_EQ(events[2].position, (Vec2{5, 5}));
  EXPECT_TRUE(input_.primaryDown());
}

TEST_F(InputRouterTest, FingersArePointersFromOneKeepingTheirNumber) {
  // Finger 700 becomes pointer 1 and finger 42 becomes pointer 2. Lifting 700 frees number 1 while
  // 42 keeps its own, so finger 9 gets 1.
  Send(Pointer(InputEventType::kTouchDown, {10, 10}, 700));
  Send(Pointer(InputEventType::kTouchDown, {20, 20}, 42));
  Send(Pointer(InputEventType::kTouchMove, {11, 11}, 700));
  Send(Pointer(InputEventType::kTouchUp, {11, 11}, 700));
  Send(Pointer(InputEventType::kTouchDown, {30, 30}, 9));  // takes the freed number 1
  const auto& events = NextFrame();
  ASSERT_EQ(events.size(), 5u);
  EXPECT_EQ(events[0].id, 1);
  EXPECT_EQ(events[1].id, 2);
  EXPECT_EQ(events[2].id, 1);
  EXPECT_EQ(events[2].kind, InputState::PointerEvent::kMove);  // flushed before the release
  EXPECT_EQ(events[3].kind, InputState::PointerEvent::kUp);
  EXPECT_EQ(events[4].id, 1);
  // A move of a finger that never went down is dropped.
  Send(Pointer(InputEventType::kTouchMove, {0, 0}, 12345));
  EXPECT_TRUE(NextFrame().empty());
}

TEST_F(InputRouterTest, ControllersArePlayersInConnectionOrder) {
  Send(Pad(InputEventType::kControllerAdded, 17));
  Send(Pad(InputEventType::kControllerAdded, 3));
  // Device 17 connected first, so it is player 0 although its id is the larger.
  EXPECT_EQ(router_.PlayerOfController(17), 0);
  EXPECT_EQ(router_.PlayerOfController(3), 1);

  Send(Pad(InputEventType::kControllerAxis, 3, "LeftX", 0.8f));
  Send(Pad(InputEventType::kControllerAxis, 3, "LeftY", -0.1f));
  Send(Pad(InputEventType::kControllerButtonDown, 3, "A"));
  Send(Pad(InputEventType::kControllerButtonDown, 17, "DpadUp"));
  Send(Pad(InputEventType::kControllerAxis, 17, "LeftX", 0.1f));  // inside the dead zone
  NextFrame();
  // The -0.1 on LeftY survives because LeftX is well outside the dead zone, while a lone 0.1 on
  // the other pad is dropped. The zone therefore applies to the stick as a whole, not to each
  // axis.
  EXPECT_EQ(input_.PlayerAxes(1), (Vec2{0.8f, -0.1f}));
  EXPECT_TRUE(input_.PlayerActionDown(1));
  EXPECT_EQ(input_.PlayerAxes(0), (Vec2{0, 1}));
  EXPECT_FALSE(input_.PlayerAction(0));

  // Pulling a pad releases its player; the next pad to connect takes the free slot.
  Send(Pad(InputEventType::kControllerRemoved, 3));
  NextFrame();
  EXPECT_EQ(input_.PlayerAxes(1), (Vec2{0, 0}));
  EXPECT_FALSE(input_.PlayerAction(1));
  Send(Pad(InputEventType::kControllerAdded, 99));
  EXPECT_EQ(router_.PlayerOfController(99), 1);
}

TEST_F(InputRouterTest, AFifthControllerWaitsForAFreeSlot) {
  for (int device = 0; device < 5; ++device)
    Send(Pad(InputEventType::kControllerAdded, device));
  EXPECT_EQ(router_.PlayerOfController(3), 3);
  // Devices 0 to 3 hold the four slots, so device 4 maps to -1 and its button press reaches no
  // player.
  EXPECT_EQ(router_.PlayerOfController(4), -1);
  Send(Pad(InputEventType::kControllerButtonDown, 4, "A"));
  NextFrame();
  for (int p = 0; p < kMaxPlayers; ++p)
    EXPECT_FALSE(input_.PlayerAction(p));
  Send(Pad(InputEventType::kControllerRemoved, 2));
  // The waiting controller moves into slot 2 as soon as device 2 leaves, without a second added
  // event.
  EXPECT_EQ(router_.PlayerOfController(4), 2);
}

}  // namespace
}  // namespace sg
