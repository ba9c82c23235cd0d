/*
 * Drives the options panel and the settings object behind it through scene loads, direct handler
 * calls and button presses. The panel shows the state and forwards each switch; the settings
 * object holds it, stores it, sets the listener volume and counts haptic feedback. In both
 * switches 0 means on and 1 means off, so a fresh store has everything on. One settings object
 * survives scene loads, while each load brings a new panel, so the tests look the panel up again
 * every time.
 */
#include <gtest/gtest.h>

#include <array>

#include "common/ui_kit.h"
#include "platform/audio/audio_system.h"
#include "platform/core/game_object.h"
#include "platform/host/host_activity.h"
#include "shell/service.h"
#include "shell/settings/options.h"
#include "shell/settings/options_intro.h"
#include "shell/settings/scenes/options_panel.h"
#include "shell/settings/scenes/settings_object.h"
#include "support/engine_fixture.h"

namespace sg {
namespace {

void PanelScene() {
  ui::MakeMainCamera(Color::Black())->AddComponent<Service>();
  AddSettingsObject();
  AddOptionsPanel(ui::MakeCanvas());
}

// A scene that brings its own settings object but no panel.
void OtherScene() {
  AddSettingsObject();
}

// Stands in for both hub layouts; the tests need just the scene names to tell them apart.
void Hub() {
  GameObject::Create("hub");
}

// Shown or not: sound "on", sound "off", vibration "on", vibration "off".
using SwitchStates = std::array<bool, 4>;

class OptionsPanelTest : public testing::EngineFixture {
 protected:
  OptionsPanelTest()
      : EngineFixture(
            {{"Panel", PanelScene}, {"Other", OtherScene}, {"GameMain", Hub}, {"GameMain1", Hub}}) {
  }

  void Open(const char* scene) {
    engine().LoadSceneNow(engine().BuildIndexOf(scene));
    Frame();
    // Null after loading a scene without a panel, so tests use it only after opening one that has
    // it.
    options = GameObject::FindObjectOfType<Options>();
  }
  // Needs a living settings object, so the test that runs without one reads Instance directly.
  OptionsIntro& settings() { return *OptionsIntro::Instance; }
  // Looks at the object's own flag and not at its parents, so the switches can be checked while
  // the panel is closed.
  bool Shown(const Ref<GameObject>& go) { return go && go->activeSelf(); }
  // The four switch buttons: sound on/off, vibration on/off.
  SwitchStates States() {
    return {Shown(options->SoundButtonOn), Shown(options->SoundButtonOff),
            Shown(options->VButtonOn), Shown(options->VButtonOff)};
  }

  Options* options = nullptr;
};

TEST_F(OptionsPanelTest, FreshInstallHasSoundAndVibrationOnAndShowsTheOnStates) {
  Open("Panel");
  ASSERT_NE(options, nullptr);
  EXPECT_EQ(settings().AudioCheck, 0);
  EXPECT_EQ(settings().VibrationCheck, 0);
  EXPECT_EQ(AudioListener::volume(), 1);
  EXPECT_EQ(States(), (SwitchStates{true, false, true, false}));
  EXPECT_FALSE(Shown(options->OptionsPanel));
}

TEST_F(OptionsPanelTest, StoredSwitchesAreAppliedWhenTheSettingsObjectStarts) {
  // Stored before the scene opens, because the settings object reads its switches when it starts.
  PlayerPrefs::SetInt("AudioCheck", 1);
  PlayerPrefs::SetInt("VibrationCheck", 1);
  Open("Panel");
  EXPECT_EQ(AudioListener::volume(), 0);
  EXPECT_EQ(States(), (SwitchStates{false, true, false, true}));
}

TEST_F(OptionsPanelTest, TheSoundSwitchMutesEverythingAndIsStored) {
  Open("Panel");
  options->OffAllSound();
  EXPECT_EQ(AudioListener::volume(), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("AudioCheck"), 1);
  EXPECT_EQ(States(), (SwitchStates{false, true, true, false}));
  options->OnAllSound();
  EXPECT_EQ(AudioListener::volume(), 1);
  // The fallback of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(PlayerPrefs::GetInt("AudioCheck", -1), 0);
  EXPECT_EQ(States(), (SwitchStates{true, false, true, false}));
  // Both presses gave selection feedback, as vibration is on.
  EXPECT_EQ(settings().selectionCount, 2);
}

TEST_F(OptionsPanelTest, TurningVibrationOnGivesExactlyOneSelectionAndTurningItOffNone) {
  Open("Panel");
  options->OffVibration();
  // Switching off gives no feedback for its own press, while switching on gives one, so the press
  // is judged by the new state.
  EXPECT_EQ(settings().selectionCount, 0);
  EXPECT_EQ(PlayerPrefs::GetInt("VibrationCheck"), 1);
  EXPECT_EQ(States(), (SwitchStates{true, false, false, true}));
  options->OnVibration();
  EXPECT_EQ(settings().selectionCount, 1);
  EXPECT_EQ(PlayerPrefs::GetInt("VibrationCheck", -1), 0);
  EXPECT_EQ(States(), (SwitchStates{true, false, true, false}));
  EXPECT_EQ(settings().vibrateCount, 0);
}

TEST_F(OptionsPanelTest, PanelButtonsGiveFeedbackOnlyWhileVibrationIsOn) {
  Open("Panel");
  options->OpenOption();
  EXPECT_TRUE(Shown(options->OptionsPanel));
  options->CloseOptionsPanel();
  EXPECT_FALSE(Shown(options->OptionsPanel));
  // One selection for opening and one for closing; the total must then stand still once vibration
  // is off.
  EXPECT_EQ(settings().selectionCount, 2);

  options->OffVibration();
  options->OpenOption();
  options->OffAllSound();
  options->OnAllSound();
  options->CloseOptionsPanel();
  // Called directly, without a button, to show that the plain vibration obeys the same switch.
  Haptics::Vibrate();
  EXPECT_EQ(settings().selectionCount, 2);
  EXPECT_EQ(settings().vibrateCount, 0);
}

TEST_F(OptionsPanelTest, ThePanelsButtonsReachTheirHandlersByName) {
  Open("Panel");
  auto press = [](const char* name) {
    GameObject* go = GameObject::Find(name);
    ASSERT_NE(go, nullptr) << name;
    go->GetComponent<Button>()->Press();
  };
  press("OptionsButton");
  EXPECT_TRUE(Shown(options->OptionsPanel));
  // Each switch button is named for the state it shows, so pressing the "on" button turns the
  // sound off and stores 1.
  press("SoundButtonOn");
  EXPECT_EQ(settings().AudioCheck, 1);
  press("SoundButtonOff");
  EXPECT_EQ(settings().AudioCheck, 0);
  press("VButtonOn");
  EXPECT_EQ(settings().VibrationCheck, 1);
  press("CloseButton");
  EXPECT_FALSE(Shown(options->OptionsPanel));
}

TEST_F(OptionsPanelTest, ASecondSettingsObjectDoesNotReplaceTheFirst) {
  Open("Panel");
  OptionsIntro* first = OptionsIntro::Instance.get();
  // A value held only in memory: a replacement reading the store would lose it.
  first->AudioCheck = 1;
  Open("Other");
  EXPECT_EQ(OptionsIntro::Instance.get(), first);
  EXPECT_EQ(OptionsIntro::Instance->AudioCheck, 1);
  // The second scene added a settings object of its own, which must be gone by now, leaving the
  // first alone.
  EXPECT_EQ(GameObject::FindObjectsOfType<OptionsIntro>().size(), 1u);
  Open("Panel");
  EXPECT_EQ(OptionsIntro::Instance.get(), first);
  // The new scene's panel shows the surviving object's state.
  EXPECT_EQ(States(), (SwitchStates{false, true, true, false}));
}

TEST_F(OptionsPanelTest, HomeReturnsToTheHubOfTheStoredLayout) {
  struct Case {
    int layout;
    const char* expected;
  };
  // Layout 1 leads to the first hub and 2 to the second; 7 belongs to neither, so the player stays
  // in the panel scene.
  for (const Case& c : {Case{1, "GameMain"}, Case{2, "GameMain1"}, Case{7, "Panel"}}) {
    PlayerPrefs::SetInt("uiTpyeAppear", c.layout);
    Open("Panel");
    options->ToHome();
    Frame();
    EXPECT_EQ(engine().activeSceneName(), c.expected) << c.layout;
  }
  auto& host = dynamic_cast<RecordingHost&>(engine().host().activity());
  // One query for each press of home, including the one that led nowhere.
  EXPECT_EQ(host.CountOf("get_UI_Type"), 3);
}

TEST_F(OptionsPanelTest, WithoutASettingsObjectThePanelShowsTheStoredStatesAndHasNoFeedback) {
  PlayerPrefs::SetInt("VibrationCheck", 1);
  engine().LoadSceneNow(engine().BuildIndexOf("GameMain"));
  // The hub scene has no settings object, so the panel is added by hand and has to take its states
  // from the store: sound on by default, vibration off.
  AddOptionsPanel(ui::MakeCanvas());
  Frame();
  options = GameObject::FindObjectOfType<Options>();
  EXPECT_EQ(OptionsIntro::Instance.get(), nullptr);
  EXPECT_EQ(States(), (SwitchStates{true, false, false, true}));
  options->OnVibration();  // flips the buttons, changes nothing else
  // With nobody to write the switch, the store keeps its 1 although the button now shows "on".
  EXPECT_EQ(PlayerPrefs::GetInt("VibrationCheck"), 1);
}

}  // namespace
}  // namespace sg
