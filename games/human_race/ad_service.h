#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.h"

namespace sg {

// One advertising network as the game sees it. The app carries no advertising SDK: the desktop
// network below only writes what it was asked for to the log, so that runs and tests can see
// it. Adverts the player must see go to the host (Service::CallShowAds) instead.
class AdNetwork {
 public:
  virtual ~AdNetwork() = default;
  virtual void Initialize() = 0;
  virtual void ShowInterstitial() = 0;
  virtual void ShowRewardedVideo() = 0;
  virtual void HideBanner() = 0;
};

class LoggingAdNetwork final : public AdNetwork {
 public:
  explicit LoggingAdNetwork(std::string name) : name_(std::move(name)) {}
  void Initialize() override;
  void ShowInterstitial() override;
  void ShowRewardedVideo() override;
  void HideBanner() override;

 private:
  std::string name_;
};

// The ad service of a scene: every request goes to both of its networks.
class AdService : public Component {
 public:
  AdService();

  std::vector<std::unique_ptr<AdNetwork>> networks;

  void InitializeAll();
  void ShowInterstitialAll();
  void ShowRewardedVideoAll();
  void HideBannerAll();

  // The scene's ad service, or null when the scene has none.
  static AdService* Find();
};

}  // namespace sg
