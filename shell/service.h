#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {

// The host bridge: every call to the host activity goes out from here, and the host's callbacks
// arrive here by name (it sits on the object named "Main Camera").
class Service : public Component {
 public:
  Service();

  static Ref<Service> instance;  // the most recently started bridge
  static bool noHost;            // when set, the bridge does not query the host at start
  static int order_num1;         // pending rewarded-video request; 99 = none
  static int order_num2;         // pending comment-dialog request; 99 = none
  static constexpr int kNoRequest = 99;
  int Coin = 0;  // the coin total the bridge last wrote

  // Rewards that reach objects of a particular game (request numbers 2, 3, 5, 11, 14, 16) are
  // registered by that game at start-up; an unregistered number grants nothing.
  static void RegisterReward(int requestNumber, std::function<void()> grant);
  static void ClearRewards();

  void Start() override;

  // Calls to the host.
  void CallVideoAppeared();
  void CallCommentAppeared();
  void CallUIType();
  void CallVideo(int num);
  void CallComment(int num);
  void CallShowAds();
  void CallShowToast(std::string_view str0);
  void CallInMenu();
  void CallInGame();
  void CallGetNoTest_BL();
  void CallShowAdsLevel();
  void CallCheckAgain();
  void OpenMoreGame();
  void CallGameExit();  // back key on the hub: the host closes the app

  // Callbacks from the host.
  void GetValueOfVideoCallback(std::string_view str);
  void GetValueOfCommentCallback(std::string_view str);
  void GetUIType(std::string_view str);
  void GetVideoCallback(std::string_view str);
  void GetCmCallback(std::string_view str);
  void GetPercentCallback(std::string_view str);
  void GetShowAdsLevel(std::string_view str);
  void GameExit();
  void OpenInfo();

 private:
  void GrantReward(int num);
};

}  // namespace sg
