/*
 * Exercises the bridge between the game and its host with a recording host in place of a real one.
 * Requests go out as named calls that the recorder counts, and answers come back as posted
 * messages that are delivered during a frame. Between the two, a static order number remembers
 * what was asked for, and a successful answer turns it into a reward and clears it. The later
 * tests cover the stored values that the bridge and the hub share, including how damaged text is
 * read.
 */
#include "shell/service.h"

#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "platform/host/host_activity.h"
#include "shell/global_value.h"
#include "shell/hub.h"
#include "support/engine_fixture.h"

namespace sg {
namespace {

class ServiceTest : public testing::EngineFixture {
 protected:
  // The order numbers, the host flag and the rewards are static and outlive a test, so they are
  // reset before the component is created.
  void SetUp() override {
    Service::order_num1 = Service::order_num2 = Service::kNoRequest;
    Service::noHost = false;
    Service::ClearRewards();
    camera = GameObject::Create("Main Camera");
    service = camera->AddComponent<Service>();
    Frame();  // the bridge starts
  }
  // A registered reward may capture a test's local variables by reference, so none may stay behind
  // for the next test.
  void TearDown() override { Service::ClearRewards(); }
  RecordingHost& host() { return dynamic_cast<RecordingHost&>(engine().host().activity()); }
  // Posting only queues the message; the frame after it delivers it, so callers can check the
  // effect at once.
  void Callback(const char* method, const char* text) {
    engine().host().Post({method, std::string(text)});
    Frame();
  }

  GameObject* camera = nullptr;
  Service* service = nullptr;
};

TEST_F(ServiceTest, StartUpRecordsTheNameQueriesTheHostAndUnpauses) {
  EXPECT_EQ(PlayerPrefs::GetString("Lname"), "Main Camera");
  EXPECT_EQ(host().CountOf("get_Show_Video_Button"), 1);
  EXPECT_EQ(host().CountOf("get_Show_Cm_Button"), 1);
  EXPECT_EQ(Service::instance.get(), service);
  // Fresh install with a silent host: no videos, Party open, layout 1.
  EXPECT_EQ(GlobalValue::VideoAppear(), 0);
  EXPECT_EQ(GlobalValue::CommentAppear(), 0);
  EXPECT_EQ(GlobalValue::UITpyeAppear(), 1);
}

TEST_F(ServiceTest, FlagCallbacksStoreTheirValueAndIgnoreUnparsableText) {
  Callback("GetValueOfVideoCallback", "1");
  Callback("GetValueOfCommentCallback", "1");
  Callback("GetUIType", "2");
  EXPECT_EQ(PlayerPrefs::GetInt("videoAppear"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("commentAppear"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("uiTpyeAppear"), 2);
  // Neither "two" nor the empty text is a number, so the values 2 and 1 stored above must survive.
  Callback("GetUIType", "two");
  Callback("GetValueOfVideoCallback", "");
  EXPECT_EQ(PlayerPrefs::GetInt("uiTpyeAppear"), 2);
  EXPECT_EQ(PlayerPrefs::GetInt("videoAppear"), 1);
}

TEST_F(ServiceTest, RewardedVideosGrantTheirRequestOnlyOnSuccess) {
  struct Case {
    int request;
    const char* key;
    int before;
    int after;
  };
  // Request 1 adds 500 coins (20 becomes 520), request 7 adds one to its counter and request 9
  // adds 30 points.
  const Case cases[] = {{1, "Coin", 20, 520}, {7, "NumberTime", 0, 1}, {9, "SPECIALPOINTS", 5, 35}};
  for (const Case& c : cases) {
    PlayerPrefs::SetInt(c.key, c.before);
    service->CallVideo(c.request);
    EXPECT_EQ(Service::order_num1, c.request);
    Callback("GetVideoCallback", "False");  // failed: nothing, and the request stays pending
    EXPECT_EQ(PlayerPrefs::GetInt(c.key), c.before);
    EXPECT_EQ(Service::order_num1, c.request);
    Callback("GetVideoCallback", "true");
    EXPECT_EQ(PlayerPrefs::GetInt(c.key), c.after) << c.key;
    EXPECT_EQ(Service::order_num1, Service::kNoRequest);
  }
  EXPECT_EQ(service->Coin, 520);
  // One ad per request: the failed answers in between did not start another.
  EXPECT_EQ(host().CountOf("show_Inter_Video_Ad"), 3);
}

TEST_F(ServiceTest, SuccessWithoutAPendingRequestGrantsNothing) {
  // Three coins are stored first so that a wrongly granted reward would show as a changed amount.
  PlayerPrefs::SetInt("Coin", 3);
  Callback("GetVideoCallback", "True");
  Callback("GetVideoCallback", "maybe");
  EXPECT_EQ(PlayerPrefs::GetInt("Coin"), 3);
  EXPECT_EQ(Service::order_num1, Service::kNoRequest);
}

TEST_F(ServiceTest, GameRewardsAreReachedThroughTheirRegistration) {
  int granted = 0;
  // The service has no built-in effect for this number; the callback registered under it is the
  // reward.
  Service::RegisterReward(14, [&] { ++granted; });
  service->CallVideo(14);
  Callback("GetVideoCallback", "True");
  service->CallVideo(2);  // registered by no game: nothing happens
  Callback("GetVideoCallback", "True");
  EXPECT_EQ(granted, 1);
}

TEST_F(ServiceTest, CommentSuccessForTheGateUnlocksThePartyGameForGood) {
  GameObject* lock = GameObject::Create("Game5Lock");
  auto* hub = camera->AddComponent<LoadScene>();
  hub->Game5Lock = lock;
  PlayerPrefs::SetInt("commentAppear", 1);
  // The hub applies the comment flag during a frame; with the flag at 1 and nothing recorded, the
  // lock stays up.
  Frame();
  EXPECT_TRUE(lock->activeSelf());
  service->CallComment(2);
  Callback("GetCmCallback", "False");
  EXPECT_EQ(Service::order_num2, 2);
  // Start-up already asked the host once, so the extra query after the success is measured from
  // here.
  const int queriesBefore = host().CountOf("get_Show_Cm_Button");
  Callback("GetCmCallback", "True");
  EXPECT_FALSE(lock->activeSelf());
  EXPECT_EQ(GlobalValue::TheRecordNumber[6], 1);
  // Slot 6 of the ten is the unlock. It is written to the store as well as to memory, which makes
  // it last beyond this session.
  EXPECT_EQ(PlayerPrefs::GetString("TheRecordNumber"), "0|0|0|0|0|0|1|0|0|0");
  EXPECT_EQ(Service::order_num2, Service::kNoRequest);
  EXPECT_EQ(host().CountOf("get_Show_Cm_Button"), queriesBefore + 1);
}

TEST_F(ServiceTest, OpenInfoShowsTheInformationPanelWhenThereIsOne) {
  Callback("OpenInfo", "");  // no canvas: nothing
  GameObject* canvas = GameObject::Create("Canvas");
  GameObject* info = GameObject::Create("Information", canvas);
  info->SetActive(false);
  // The message may arrive with empty text, as above, or with no text at all, as here.
  engine().host().Post({"OpenInfo", std::nullopt});
  Frame();
  EXPECT_TRUE(info->activeSelf());
}

TEST_F(ServiceTest, AShortStoredRecordReadsAsZerosBeyondItsEnd) {
  PlayerPrefs::SetString("TheRecordNumber", "1|1");
  GlobalValue::LoadTheRecordNumber();
  EXPECT_EQ(GlobalValue::TheRecordNumber[1], 1);
  EXPECT_EQ(GlobalValue::TheRecordNumber[6], 0);
  PlayerPrefs::SetString("TheRecordNumber", "0|0|x");
  GlobalValue::LoadTheRecordNumber();
  // The first load left a 1 in this slot, so a 0 shows that the unreadable record replaced the old
  // values.
  EXPECT_EQ(GlobalValue::TheRecordNumber[1], 0);
}

TEST_F(ServiceTest, GlobalValueWritesDefaultsOnlyForTheHostFlags) {
  // Start-up has already written some flags, so the store is emptied to see which reads write a
  // default.
  engine().prefs().DeleteAll();
  EXPECT_EQ(GlobalValue::Coin(), 0);
  EXPECT_FALSE(PlayerPrefs::HasKey("Coin"));
  EXPECT_EQ(GlobalValue::UITpyeAppear(), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("uiTpyeAppear", -1), 1);
  EXPECT_EQ(GlobalValue::GetNoTest_BL(), 100);
  EXPECT_FALSE(PlayerPrefs::HasKey("getNoTest_BL"));
  GlobalValue::SetAllSoundPlay(true);
  EXPECT_TRUE(GlobalValue::AllSoundPlay());
  PlayerPrefs::SetInt("allSoundPlay", 2);
  // A stored 2 does not read as on, so the flag is not simply "anything but zero".
  EXPECT_FALSE(GlobalValue::AllSoundPlay());
}

TEST_F(ServiceTest, StoredDatesRefreshWhenEmptyAndSurviveUnreadableText) {
  const std::tm first = GlobalValue::ReadLastChoujiangTime();
  EXPECT_FALSE(PlayerPrefs::GetString("LastChoujiangTime").empty());
  PlayerPrefs::SetString("LastChoujiangTime", "not a date");
  const std::tm kept = GlobalValue::ReadLastChoujiangTime();
  EXPECT_EQ(kept.tm_mday, first.tm_mday);
  EXPECT_EQ(PlayerPrefs::GetString("LastChoujiangTime"), "not a date");
  PlayerPrefs::SetString("LastChoujiangTime", "02/03/2024 10:11:12");
  // The text is month first and tm_mon counts from zero, so "02" for February gives 1.
  EXPECT_EQ(GlobalValue::ReadLastChoujiangTime().tm_mon, 1);
}

}  // namespace
}  // namespace sg
