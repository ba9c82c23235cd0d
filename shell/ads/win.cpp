/*
 * Requests an advert once at start, and does nothing without a camera or bridge.
 */
#include "shell/ads/win.h"

#include "platform/core/game_object.h"
#include "shell/service.h"

namespace sg {

void Win::Start() {
  if (GameObject* camera = GameObject::Find("Main Camera")) {
    if (Service* bridge = camera->GetComponent<Service>())
      bridge->CallShowAds();
  }
}

}  // namespace sg
