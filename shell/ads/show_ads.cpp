#include "shell/ads/show_ads.h"

#include "platform/core/game_object.h"
#include "platform/graphics/camera.h"
#include "shell/service.h"

namespace sg {

void ShowAds::Start() {
  GameObject* camera = nullptr;
  if (Camera* main = Camera::main())
    camera = &main->gameObject();
  else
    camera = GameObject::Find("Main Camera");
  if (camera != nullptr && camera->GetComponent<Service>() == nullptr)
    camera->AddComponent<Service>();
}

}  // namespace sg
