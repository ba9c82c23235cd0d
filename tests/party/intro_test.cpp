/*
 * Loads the Intro scene from the app's build list and checks its set-up, how long it lasts and
 * what its loading bar shows. OpenIntro uses up the engine's zero-length first frame before the
 * load, so time measured afterwards belongs to the scene. Preferences are stored before the load
 * because the tests check what the scene does to values already there.
 */
#include "party/framework/intro.h"

#include <gtest/gtest.h>

#include "app/build_list/build_list.h"
#include "platform/core/game_object.h"
#include "platform/physics3d/physics.h"
#include "platform/screen/screen.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/settings/options.h"
#include "shell/settings/options_intro.h"
#include "support/engine_fixture.h"

namespace sg {
namespace {

class IntroTest : public testing::EngineFixture {
 protected:
  IntroTest() : EngineFixture(AppBuildList()) {}
  void OpenIntro() {
    Frame();  // the engine's first frame lasts no time
    engine().LoadSceneNow(engine().BuildIndexOf("Intro"));
    Frame();
  }
  const std::string& Label(const char* name) {
    return GameObject::Find(name)->GetComponent<Text>()->text;
  }
};

TEST_F(IntroTest, SetsUpTheCollectionAndItsTitleTexts) {
  // Differs from the value expected below, so the check proves that the scene overwrites a stored
  // language.
  PlayerPrefs::SetString("Language", "English");
  OpenIntro();
  EXPECT_EQ(Physics::gravity(), (Vec3{0, -1, 0}));
  EXPECT_EQ(Screen::orientation(), ScreenOrientation::kLandscapeLeft);
  EXPECT_EQ(PlayerPrefs::GetString("Language"), "ChinaS");
  EXPECT_FALSE(Label("LogoText").empty());
  EXPECT_EQ(Label("LoadingText"), "载入中......");
  ASSERT_NE(OptionsIntro::Instance.get(), nullptr);
  EXPECT_NE(GameObject::FindObjectOfType<Options>(), nullptr);
}

TEST_F(IntroTest, OpensTheMenuAfterThreeAndAHalfSecondsOfGameTime) {
  PlayerPrefs::SetString("Lname", "Main Camera");
  OpenIntro();
  const double started = Time::timeAsDouble();
  // The ten-second limit turns a scene that never changes into a failed name check instead of an
  // endless loop.
  while (engine().activeSceneName() == "Intro" && Time::timeAsDouble() - started < 10)
    Frame();
  EXPECT_EQ(engine().activeSceneName(), "menu");
  EXPECT_NEAR(Time::timeAsDouble() - started, Intro::kWaitSeconds, 1.0 / 60 + 1e-6);
  // The default "unset" tells a key stored as empty from one that is missing.
  EXPECT_EQ(PlayerPrefs::GetString("Lname", "unset"), "");
  // The settings object came along.
  ASSERT_NE(OptionsIntro::Instance.get(), nullptr);
}

TEST_F(IntroTest, TheLoadingBarFillsWithTheWait) {
  OpenIntro();
  Image* fill = GameObject::Find("BarFill")->GetComponent<Image>();
  RunSeconds(1.75);
  // 1.75 s is half of the 3.5 s wait; 0.02 of the bar is 0.07 s, about four frames.
  EXPECT_NEAR(fill->fillAmount, 0.5f, 0.02f);
  EXPECT_EQ(Label("Percent"), "50%");
}

}  // namespace
}  // namespace sg
