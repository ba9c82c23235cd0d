// Every human's button on a real course: both action keys of its keyboard set, its gamepad's
// action button and a touch on its corner's button each flip its own runner, and only that one.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "app/build_list/build_list.h"
#include "party/framework/party_keys.h"
#include "party/framework/party_slots.h"
#include "party/minigames/stickman_run/player_script.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/prefs/pref_store.h"
#include "platform/ui/rect_transform.h"
#include "support/engine_fixture.h"

namespace sg {
namespace {

class RunControlsTest : public testing::EngineFixture {
 protected:
  RunControlsTest() : EngineFixture(AppBuildList()) {}
  PlayerScript& Runner(int slot) {
    return *GameObject::Find(PartySlots::ParticipantName(slot))->GetComponent<PlayerScript>();
  }
  std::array<int, 4> Sides() {
    std::array<int, 4> sides{};
    for (int slot = 0; slot < 4; ++slot)
      sides[size_t(slot)] = Runner(slot).NumCount;
    return sides;
  }
};

TEST_F(RunControlsTest, EveryPlayerFlipsWithItsKeysItsGamepadAndItsButton) {
  PlayerPrefs::SetInt(party_keys::kPlayerNumers, 4);
  PlayerPrefs::DeleteKey(party_keys::kIsCups);
  engine().LoadSceneNow(engine().BuildIndexOf("SampleScene"));
  Frame();
  RunSeconds(0.4);  // on the start platform: a human may flip before the race starts
  InputState& input = engine().input();
  for (int slot = 0; slot < 4; ++slot) {
    SCOPED_TRACE(slot);
    const KeyboardSet& keys = kKeyboardSets[slot];
    GameObject* corner = GameObject::Find("PlayerJoystick" + std::to_string(slot + 1));
    ASSERT_NE(corner, nullptr);
    const ScreenRect button = corner->GetComponent<RectTransform>()->screenRect();
    struct Press {
      const char* what;
      std::function<void(bool down)> set;
    } presses[] = {
        {"key 1",
         [&](bool down) { down ? input.KeyDown(keys.action1) : input.KeyUp(keys.action1); }},
        {"key 2",
         [&](bool down) { down ? input.KeyDown(keys.action2) : input.KeyUp(keys.action2); }},
        {"gamepad", [&](bool down) { input.SetGamepadAction(slot, down); }},
        {"touch",
         [&](bool down) {
           down ? input.PointerDown(slot + 1, button.center())
                : input.PointerUp(slot + 1, button.center());
         }},
    };
    for (const Press& p : presses) {
      SCOPED_TRACE(p.what);
      Runner(slot).IsGrounded = true;  // as if it had landed: each press may flip
      std::array<int, 4> expected = Sides();
      expected[size_t(slot)] = 1 - expected[size_t(slot)];
      p.set(true);
      Frames(3);
      EXPECT_EQ(Sides(), expected) << "one flip, its own runner only";
      Runner(slot).IsGrounded = true;
      p.set(false);
      Frames(2);
      EXPECT_EQ(Sides(), expected) << "letting go does not flip";
    }
  }
}

}  // namespace
}  // namespace sg
