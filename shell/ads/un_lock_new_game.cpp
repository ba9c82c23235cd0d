/*
 * Sends one fixed video request through the camera's bridge, or through the shared instance when
 * the camera or its bridge is absent.
 */
#include "shell/ads/un_lock_new_game.h"

#include "platform/core/game_object.h"
#include "shell/service.h"

namespace sg {

UnLockNewGame::UnLockNewGame() {
  Expose("UnLock", [this] { UnLock(); });
}

void UnLockNewGame::UnLock() {
  GameObject* camera = GameObject::Find("Main Camera");
  Service* bridge = camera != nullptr ? camera->GetComponent<Service>() : nullptr;
  if (bridge == nullptr)
    bridge = Service::instance.get();
  if (bridge != nullptr)
    bridge->CallVideo(kRequest);
}

}  // namespace sg
