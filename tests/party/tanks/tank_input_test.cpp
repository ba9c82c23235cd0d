// Each player's own key, gamepad button and corner button drive only that player's tank.
#include <gtest/gtest.h>

#include "party/tanks/tank_fixture.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"

namespace sg::testing {
namespace {

// The tanks are left spinning as the match starts them. Each test works one player's control and
// then looks at all four tanks, so a press that leaks to another slot shows up.
class TankInputTest : public TankFixture {
 protected:
  void SetUp() override {
    StartMatch();
    RunToStart();
  }
  // Which tanks are driving (their button is down).
  std::array<bool, 4> Driving() {
    // A tank spins while its button is up and drives while it is held, so driving is the opposite
    // of `IsRotation`.
    std::array<bool, 4> driving{};
    for (int slot = 0; slot < 4; ++slot)
      driving[size_t(slot)] = !Human(slot)->IsRotation;
    return driving;
  }
  // The expected answer for one held button: Only(2) is {false, false, true, false}.
  static std::array<bool, 4> Only(int slot) {
    std::array<bool, 4> only{};
    only[size_t(slot)] = true;
    return only;
  }
};

TEST_F(TankInputTest, EachPlayersKeyHoldsOnlyThatPlayersTank) {
  // In slot order: the index of a key is the slot it must drive.
  const char* keys[] = {"Space", "Return", "B", "KP0"};
  for (int slot = 0; slot < 4; ++slot) {
    SCOPED_TRACE(keys[slot]);
    const int shells = Human(slot)->BulletCount;
    engine().input().KeyDown(keys[slot]);
    Frames(2);
    EXPECT_EQ(Driving(), Only(slot));
    EXPECT_EQ(Human(slot)->BulletCount, shells - 1) << "the press fired";
    // Released before the next slot's turn, or two tanks would be driving then.
    engine().input().KeyUp(keys[slot]);
    Frames(2);
    EXPECT_EQ(Driving(), (std::array<bool, 4>{})) << "released: spinning again";
  }
}

TEST_F(TankInputTest, EachPlayersGamepadButtonHoldsOnlyThatPlayersTank) {
  for (int slot = 0; slot < 4; ++slot) {
    SCOPED_TRACE(slot);
    engine().input().SetGamepadAction(slot, true);
    Frames(2);
    EXPECT_EQ(Driving(), Only(slot));
    engine().input().SetGamepadAction(slot, false);
    Frames(2);
    EXPECT_EQ(Driving(), (std::array<bool, 4>{}));
  }
}

TEST_F(TankInputTest, ATapOnACornerButtonFiresThatPlayersTank) {
  const std::vector<Button*> buttons = [] {
    std::vector<Button*> found;
    for (Button* b : GameObject::FindObjectsOfType<Button>()) {
      if (b->gameObject().name() == "TankButton")
        found.push_back(b);
    }
    return found;
  }();
  // Fatal, because the loop below indexes four buttons.
  ASSERT_EQ(buttons.size(), 4u);
  for (int slot = 0; slot < 4; ++slot) {
    TankScript* tank = Human(slot);
    ASSERT_EQ(tank->CornerButton.get(), buttons[size_t(slot)]) << "corners in colour order";
    const int shells = tank->BulletCount;
    // The press must also change the spin value, so the old one is kept to compare with.
    const int spin = tank->RandomSpeed;
    tank->CornerButton->Press();
    Frame();
    EXPECT_EQ(tank->BulletCount, shells - 1);
    EXPECT_NE(tank->RandomSpeed, spin);
    EXPECT_TRUE(tank->IsRotation) << "a tap drives no further than its frame";
    for (int other = 0; other < 4; ++other) {
      if (other == slot)
        continue;
      EXPECT_EQ(Human(other)->BulletCount, TankCore::kMaxShells) << other;
    }
    // Refilled for the next turn: slot 0 is one shell short after its shot, and slot 1's check
    // that all others are full would fail on it.
    tank->BulletCount = TankCore::kMaxShells;
  }
}

}  // namespace
}  // namespace sg::testing
