/*
 * Replays a player's visits to a scene that counts them and asks for a rating. Each visit reloads
 * the scene, runs one frame and condenses the prompt into a value that can be compared whole.
 * Buttons are then pressed by object name, and the tests look at the stored counters, the
 * addresses passed to the opener and the haptic count. The counters live in the preferences, so
 * they carry over from one visit to the next while the scene's own objects are rebuilt.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ui_kit.h"
#include "platform/core/game_object.h"
#include "platform/engine/engine.h"
#include "shell/rating/check_rate.h"
#include "shell/rating/rate_manager.h"
#include "shell/rating/rate_script.h"
#include "shell/rating/scenes/rate_prompt.h"
#include "shell/settings/options_intro.h"
#include "shell/settings/scenes/settings_object.h"
#include "support/engine_fixture.h"

namespace sg {
namespace {

// A scene the player visits: it counts the visit, then shows the prompt when its time has come.
void VisitedScene() {
  GameObject* camera = ui::MakeMainCamera(Color::Black());
  camera->AddComponent<CheckRate>();
  auto* store = camera->AddComponent<RateManager>();
  AddSettingsObject();
  AddRatePrompt(ui::MakeCanvas(), store);
}

class RatePromptTest : public testing::EngineFixture {
 protected:
  RatePromptTest() : EngineFixture({{"Visited", VisitedScene}}) {
    // The opener is replaced by a recorder, so a test can compare what would have been opened.
    engine().urlOpener = [this](std::string_view url) { opened.emplace_back(url); };
  }

  // What the player sees after one more visit.
  struct Seen {
    bool panel = false;
    bool firstWording = false;
    bool repeatWording = false;
    bool later = false;
    bool no = false;
    bool operator==(const Seen&) const = default;
  };
  Seen Visit() {
    engine().LoadSceneNow(0);
    Frame();
    // Looked up again after each load, because the previous scene's prompt is gone; the pointer is
    // good until the next visit.
    prompt = GameObject::FindObjectOfType<RateScript>();
    auto shown = [](const Ref<GameObject>& go) { return go && go->activeInHierarchy(); };
    auto allShown = [&](const std::vector<Ref<GameObject>>& group) {
      // An empty group counts as not shown; otherwise a prompt with no wording objects would pass
      // as showing both wordings.
      bool all = !group.empty();
      for (const auto& go : group)
        all = all && shown(go);
      return all;
    };
    return {shown(prompt->Panel), allShown(prompt->Text1), allShown(prompt->Text2),
            shown(prompt->LaterButton), shown(prompt->NoButton)};
  }
  int RateCount() { return PlayerPrefs::GetInt("RateCount", -1); }
  void PressButton(const char* name) {
    GameObject* go = GameObject::Find(name);
    ASSERT_NE(go, nullptr) << name;
    go->GetComponent<Button>()->Press();
  }

  RateScript* prompt = nullptr;
  std::vector<std::string> opened;
  const Seen kHidden{};
  // In field order: panel, first wording, repeat wording, later, no. The first ask offers "later",
  // a repeat offers "no" in its place.
  const Seen kFirstTime{true, true, false, true, false};
  const Seen kRepeat{true, false, true, false, true};
};

TEST_F(RatePromptTest, VisitsCountUpToTheFirstAskAndLaterAsksAgainWithTheRepeatWording) {
  EXPECT_EQ(Visit(), kHidden);
  EXPECT_EQ(RateCount(), 1);
  EXPECT_EQ(Visit(), kFirstTime);
  EXPECT_EQ(RateCount(), 2);
  EXPECT_EQ(PlayerPrefs::GetInt("RandomCount"), 1);

  // Answering "later" moves the count from 2 back to 1, so the next visit reaches 2 again and
  // asks.
  PressButton("LaterButton");
  EXPECT_EQ(RateCount(), 1);
  EXPECT_FALSE(prompt->Panel->activeSelf());
  EXPECT_TRUE(opened.empty());

  EXPECT_EQ(Visit(), kRepeat);  // one more counted visit brings it back
  EXPECT_EQ(RateCount(), 2);
}

TEST_F(RatePromptTest, AnUnansweredPromptComesBackWithTheRepeatWording) {
  Visit();
  EXPECT_EQ(Visit(), kFirstTime);
  // The count stays at 2 when nobody answers; a step to 3 would mean the prompt is finished.
  EXPECT_EQ(Visit(), kRepeat);
  EXPECT_EQ(RateCount(), 2);
}

TEST_F(RatePromptTest, RateNowAndNoThanksEndThePromptForGood) {
  struct Case {
    const char* button;
    int visitsBefore;  // visits to reach the prompt with that button
    bool opensStore;
  };
  // Two visits reach the first wording. For three, the second visit's prompt is put off with
  // "later" and the third shows the repeat wording with its "no" button.
  for (const Case& c : {Case{"RateNowButton", 2, true}, Case{"NoButton", 3, false},
                        Case{"RateNowButton", 3, true}}) {
    PlayerPrefs::DeleteAll();
    opened.clear();
    for (int i = 0; i < c.visitsBefore - 1; ++i) {
      Visit();
      if (GameObject* later = GameObject::Find("LaterButton"))
        later->GetComponent<Button>()->Press();
    }
    Visit();
    PressButton(c.button);
    // A count of 3 marks the prompt as finished, and the three further visits must neither show it
    // nor change the count.
    EXPECT_EQ(RateCount(), 3) << c.button;
    EXPECT_FALSE(prompt->Panel->activeSelf());
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(Visit(), kHidden) << c.button;
      EXPECT_EQ(RateCount(), 3);
    }
    EXPECT_EQ(opened, c.opensStore ? std::vector<std::string>{RateManager::instance->AndroidUrl}
                                   : std::vector<std::string>{});
  }
}

TEST_F(RatePromptTest, EveryAnswerGivesSelectionFeedbackWhileVibrationIsOn) {
  for (const char* button : {"LaterButton", "RateNowButton"}) {
    for (int vibration : {0, 1}) {
      // These two values put the store right at the first ask, so a single visit shows the prompt
      // with both buttons under test.
      PlayerPrefs::SetInt("RateCount", 2);
      PlayerPrefs::SetInt("RandomCount", 0);
      Visit();
      OptionsIntro& settings = *OptionsIntro::Instance;
      settings.VibrationCheck = vibration;
      // The settings object can outlive a scene load and keep its count, so the difference is
      // checked, not the total. A switch value of 0 means vibration is on.
      const int before = settings.selectionCount;
      PressButton(button);
      EXPECT_EQ(settings.selectionCount - before, vibration == 0 ? 1 : 0) << button;
    }
  }
}

}  // namespace
}  // namespace sg
