/*
 * Runs the ad components in small hand-built scenes and checks the calls that reach a recording
 * host. A request goes out through the Service component on the main camera, and the host's answer
 * is posted back as a message that a later frame handles. The pending request number and the
 * noHost switch are static, so the fixture sets them around the tests. The last test covers
 * TimerManager's time scale operations.
 */
#include <gtest/gtest.h>

#include "common/ui_kit.h"
#include "platform/core/game_object.h"
#include "platform/host/host_activity.h"
#include "platform/time/time.h"
#include "shell/ads/show_ads.h"
#include "shell/ads/un_lock_new_game.h"
#include "shell/ads/win.h"
#include "shell/service.h"
#include "shell/timer_manager.h"
#include "support/engine_fixture.h"

namespace sg {
namespace {

class AdsTest : public testing::EngineFixture {
 protected:
  void SetUp() override {
    Service::order_num1 = Service::kNoRequest;
    Service::noHost = true;  // keep the host's call list to what the tests cause
  }
  void TearDown() override { Service::noHost = false; }
  // The cast to a reference throws std::bad_cast if the activity is not a RecordingHost.
  RecordingHost& host() { return dynamic_cast<RecordingHost&>(engine().host().activity()); }
};

TEST_F(AdsTest, WinAsksForOneInterstitialWhenItsSceneStarts) {
  ui::MakeMainCamera(Color::Black())->AddComponent<Service>();
  GameObject::Create("ResultScreen")->AddComponent<Win>();
  // Two seconds at 60 frames per second, so a request repeated on later frames would push the
  // count above 1.
  Frames(120);
  EXPECT_EQ(host().CountOf("show_Inter_Ad"), 1);
}

TEST_F(AdsTest, WinWithoutABridgeDoesNothing) {
  ui::MakeMainCamera(Color::Black());
  GameObject::Create("ResultScreen")->AddComponent<Win>();
  Frames(2);
  EXPECT_TRUE(host().calls.empty());
}

TEST_F(AdsTest, UnLockNewGameAsksForVideoFifteenWhichGrantsNothing) {
  ui::MakeMainCamera(Color::Black())->AddComponent<Service>();
  auto* unlock = GameObject::Create("UnLock")->AddComponent<UnLockNewGame>();
  Frame();
  // A known balance before the request: a reward paid on the "True" reply below would change the
  // 7.
  PlayerPrefs::SetInt("Coin", 7);
  unlock->UnLock();
  ASSERT_EQ(host().calls.size(), 1u);
  EXPECT_EQ(host().calls[0].method, "show_Inter_Video_Ad");
  EXPECT_EQ(Service::order_num1, 15);
  engine().host().Post({"GetVideoCallback", std::string("True")});
  Frame();
  EXPECT_EQ(Service::order_num1, Service::kNoRequest);
  EXPECT_EQ(PlayerPrefs::GetInt("Coin"), 7);
}

TEST_F(AdsTest, ShowAdsAddsABridgeToTheMainCameraOnlyWhenItHasNone) {
  GameObject* camera = ui::MakeMainCamera(Color::Black());
  GameObject::Create("Ads")->AddComponent<ShowAds>();
  // The second ShowAds must find the bridge that the first one added, or the camera ends up with
  // two.
  GameObject::Create("MoreAds")->AddComponent<ShowAds>();
  Frames(2);
  EXPECT_EQ(camera->GetComponents<Service>().size(), 1u);
  EXPECT_EQ(Service::instance.get(), camera->GetComponent<Service>());
}

TEST_F(AdsTest, TimeBackRestoresNormalSpeedAndSlowMotionChangesNothing) {
  auto* timer = GameObject::Create("Timer")->AddComponent<TimerManager>();
  Frame();
  EXPECT_EQ(TimerManager::Instance.get(), timer);
  Time::SetTimeScale(0);
  timer->CallOperation("SlowMotion");
  EXPECT_EQ(Time::timeScale(), 0);
  timer->CallOperation("TimeBack");
  EXPECT_EQ(Time::timeScale(), 1);
}

}  // namespace
}  // namespace sg
