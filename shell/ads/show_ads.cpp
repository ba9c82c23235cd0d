/*
 * Passes advert requests on to the host bridge, which Start finds or adds and keeps in `service`.
 * The constructor exposes two calls by name.
 */
#include "shell/ads/show_ads.h"

#include "platform/core/game_object.h"
#include "shell/service.h"

namespace sg {

namespace {
GameObject* MainCamera() {
  if (GameObject* camera = GameObject::FindWithTag("MainCamera"))
    return camera;
  return GameObject::Find("Main Camera");
}
}  // namespace

ShowAds::ShowAds() {
  Expose("CallShowAds", [this] { CallShowAds(); });
  Expose("HideBanner", [] { HideBanner(); });
}

void ShowAds::Start() {
  GameObject* camera = MainCamera();
  // Without a main camera the bridge goes on this object instead.
  if (camera == nullptr)
    camera = &gameObject();
  Service* bridge = camera->GetComponent<Service>();
  if (bridge == nullptr)
    bridge = camera->AddComponent<Service>();
  service = bridge;
}

void ShowAds::CallShowAds() {
  Service* bridge = service.get();
  // Covers calls made before Start has set `service`, or after that bridge is gone; with no shared
  // instance either, the request is dropped.
  if (bridge == nullptr)
    bridge = Service::instance.get();
  if (bridge != nullptr)
    bridge->CallShowAds();
}

ShowAds* ShowAds::OnMainCamera() {
  GameObject* camera = MainCamera();
  return camera != nullptr ? camera->GetComponent<ShowAds>() : nullptr;
}

}  // namespace sg
