/*
 * Passes each advert request of a scene on to a list of networks, which here write the call to the
 * log under their own name. The AdService constructor fills that list, so requests work as soon as
 * the component exists, and they visit the networks in list order. Find looks the component up by
 * type on each call instead of caching it.
 */
#include "games/human_race/ad_service.h"

#include "platform/core/game_object.h"
#include "platform/log/log.h"

namespace sg {

void LoggingAdNetwork::Initialize() {
  Log::Info("ad " + name_ + " initialize");
}
void LoggingAdNetwork::ShowInterstitial() {
  Log::Info("ad " + name_ + " interstitial");
}
void LoggingAdNetwork::ShowRewardedVideo() {
  Log::Info("ad " + name_ + " rewarded video");
}
// Leaves no log line, unlike the other requests.
void LoggingAdNetwork::HideBanner() {}

AdService::AdService() {
  networks.push_back(std::make_unique<LoggingAdNetwork>("network1"));
  networks.push_back(std::make_unique<LoggingAdNetwork>("network2"));
}

void AdService::InitializeAll() {
  for (auto& n : networks)
    n->Initialize();
}
void AdService::ShowInterstitialAll() {
  for (auto& n : networks)
    n->ShowInterstitial();
}
void AdService::ShowRewardedVideoAll() {
  for (auto& n : networks)
    n->ShowRewardedVideo();
}
void AdService::HideBannerAll() {
  for (auto& n : networks)
    n->HideBanner();
}

AdService* AdService::Find() {
  return GameObject::FindObjectOfType<AdService>();
}

}  // namespace sg
