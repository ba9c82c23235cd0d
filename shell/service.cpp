/*
 * Carries messages between the game and its host app. Outgoing calls send a method name, sometimes
 * with an argument, and return without a result; answers arrive later as strings through the
 * handlers exposed in the constructor. Those handlers parse the text and update GlobalValue, the
 * preferences or a pending reward. A video or comment request leaves its number in a static slot,
 * which the matching callback reads to know what to grant, so the request has to come before the
 * callback.
 */
#include "shell/service.h"

#include <map>

#include "platform/core/game_object.h"
#include "platform/host/host_bridge.h"
#include "platform/prefs/pref_store.h"
#include "platform/time/time.h"
#include "shell/global_value.h"
#include "shell/hub.h"
#include "shell/invariant_text.h"
#include "shell/routing.h"

namespace sg {

Ref<Service> Service::instance;
bool Service::noHost = false;
int Service::order_num1 = Service::kNoRequest;
int Service::order_num2 = Service::kNoRequest;

namespace {
std::map<int, std::function<void()>>& Rewards() {
  // Created on first use, so registering does not depend on the initialization order of other
  // source files.
  static std::map<int, std::function<void()>> rewards;
  return rewards;
}
void Host(std::string_view method, std::vector<HostArg> args = {}) {
  HostBridge::Current().Call(method, std::move(args));
}
}  // namespace

void Service::RegisterReward(int requestNumber, std::function<void()> grant) {
  // A later registration under the same number replaces the earlier one. Numbers 1, 7 and 9 are
  // handled directly in GrantReward and never reach this map.
  Rewards()[requestNumber] = std::move(grant);
}
void Service::ClearRewards() {
  Rewards().clear();
}

Service::Service() {
  Expose("CallVideoAppeared", [this] { CallVideoAppeared(); });
  Expose("CallCommentAppeared", [this] { CallCommentAppeared(); });
  Expose("CallUIType", [this] { CallUIType(); });
  Expose("CallShowAds", [this] { CallShowAds(); });
  Expose("CallInMenu", [this] { CallInMenu(); });
  Expose("CallInGame", [this] { CallInGame(); });
  Expose("CallGetNoTest_BL", [this] { CallGetNoTest_BL(); });
  Expose("CallShowAdsLevel", [this] { CallShowAdsLevel(); });
  Expose("CallCheckAgain", [this] { CallCheckAgain(); });
  Expose("OpenMoreGame", [this] { OpenMoreGame(); });
  ExposeWithArg("GetValueOfVideoCallback",
                [this](std::string_view s) { GetValueOfVideoCallback(s); });
  ExposeWithArg("GetValueOfCommentCallback",
                [this](std::string_view s) { GetValueOfCommentCallback(s); });
  ExposeWithArg("GetUIType", [this](std::string_view s) { GetUIType(s); });
  ExposeWithArg("GetVideoCallback", [this](std::string_view s) { GetVideoCallback(s); });
  ExposeWithArg("GetCmCallback", [this](std::string_view s) { GetCmCallback(s); });
  ExposeWithArg("GetPercentCallback", [this](std::string_view s) { GetPercentCallback(s); });
  ExposeWithArg("GetShowAdsLevel", [this](std::string_view s) { GetShowAdsLevel(s); });
  Expose("GameExit", [this] { GameExit(); });
  Expose("OpenInfo", [this] { OpenInfo(); });
}

// Each scene's Service takes over the static instance as it starts. The time scale is reset
// because it may still hold what the previous scene set. With noHost only the two opening queries
// are skipped; other calls still go to the bridge.
void Service::Start() {
  if (!PlayerPrefs::HasKey("Lname"))
    PlayerPrefs::SetString("Lname", gameObject().name());
  Time::SetTimeScale(1);
  GlobalValue::LoadTheRecordNumber();
  instance = this;
  if (!noHost) {
    CallVideoAppeared();
    CallCommentAppeared();
  }
}

void Service::CallVideoAppeared() {
  Host("get_Show_Video_Button");
}
void Service::CallCommentAppeared() {
  Host("get_Show_Cm_Button");
}
void Service::CallUIType() {
  Host("get_UI_Type");
}
void Service::CallVideo(int num) {
  // There is one slot per kind of request: a second call before the answer arrives replaces the
  // first number.
  order_num1 = num;
  Host("show_Inter_Video_Ad", {num});
}
void Service::CallComment(int num) {
  order_num2 = num;
  Host("show_Cm_Dialog", {num});
}
void Service::CallShowAds() {
  Host("show_Inter_Ad");
}
void Service::CallShowToast(std::string_view str0) {
  // Copied into an owned string, so the argument does not depend on the caller's buffer.
  Host("showToast", {std::string(str0)});
}
void Service::CallInMenu() {
  Host("in_Maps_Screen");
}
void Service::CallInGame() {
  Host("in_Game_Screen");
}
void Service::CallGetNoTest_BL() {
  Host("get_NoTest_BL");
}
void Service::CallShowAdsLevel() {
  Host("get_Show_Ad_Level");
}
void Service::CallCheckAgain() {
  Host("checkSendFlag_Again");
}
void Service::OpenMoreGame() {
  Host("QX_MoreGame");
}
void Service::CallGameExit() {
  Host("gameExit");
}

void Service::GetValueOfVideoCallback(std::string_view str) {
  // Text that does not parse leaves the stored value as it was; the two handlers below do the
  // same.
  if (auto v = ParseInt(str))
    GlobalValue::SetVideoAppear(*v);
}

void Service::GetValueOfCommentCallback(std::string_view str) {
  if (auto v = ParseInt(str))
    GlobalValue::SetCommentAppear(*v);
}

void Service::GetUIType(std::string_view str) {
  if (auto v = ParseInt(str))
    GlobalValue::SetUITpyeAppear(*v);
}

void Service::GetVideoCallback(std::string_view str) {
  const auto success = ParseBool(str);
  if (!success || !*success)
    return;
  GrantReward(order_num1);
  // Cleared after the grant so that a repeated success callback does not pay the same reward
  // again. A grant function must not request another video itself, since its number would be wiped
  // here.
  order_num1 = kNoRequest;
}

void Service::GrantReward(int num) {
  switch (num) {
    case 1:
      // Starts from the stored total and not from the member, so coins earned elsewhere count: a
      // stored 120 becomes 620 in both places.
      Coin = PlayerPrefs::GetInt("Coin", 0) + 500;
      PlayerPrefs::SetInt("Coin", Coin);
      return;
    case 7:
      PlayerPrefs::SetInt("NumberTime", 1);
      return;
    case 9:
      PlayerPrefs::SetInt("SPECIALPOINTS", PlayerPrefs::GetInt("SPECIALPOINTS", 0) + 30);
      return;
    default:
      break;
  }
  auto it = Rewards().find(num);
  if (it != Rewards().end() && it->second)
    it->second();
}

void Service::GetCmCallback(std::string_view str) {
  const auto success = ParseBool(str);
  if (!success || !*success)
    return;
  if (order_num2 == 2) {
    // The hub scene puts LoadScene on the same camera as this component. In scenes without it
    // there is no lock to hide, but the unlock below is still recorded.
    if (auto* hub = gameObject().GetComponent<LoadScene>()) {
      if (GameObject* lock = hub->Game5Lock.get())
        lock->SetActive(false);
    }
    GlobalValue::TheRecordNumber[6] = 1;
    GlobalValue::StoreTheRecordNumber();
  }
  order_num2 = kNoRequest;
  // Asks the host again whether the comment button should be shown, now that a request has been
  // completed.
  CallCommentAppeared();
}

void Service::GetPercentCallback(std::string_view str) {
  (void)ParseInt(str);
}
void Service::GetShowAdsLevel(std::string_view str) {
  (void)ParseInt(str);
}

void Service::GameExit() {
  // This is the host reporting the back key; CallGameExit is the opposite direction, asking the
  // host to quit. BackRouting calls that one only from the two hub scenes.
  BackRouting::OnBackKey(*this);
}

void Service::OpenInfo() {
  GameObject* canvas = GameObject::Find("Canvas");
  if (canvas == nullptr)
    return;
  // The panel must be a child of the object named "Canvas"; if either is absent, nothing happens.
  if (Transform* info = canvas->transform().Find("Information"))
    info->gameObject().SetActive(true);
}

}  // namespace sg
