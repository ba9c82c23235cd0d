#include "party/framework/party_registration.h"

#include "party/framework/menu_controller.h"
#include "shell/service.h"

namespace sg {

void RegisterPartyGames() {
  // The video may finish after the menu is gone; then there is nothing to unlock.
  Service::RegisterReward(14, [] {
    if (MenuController* menu = MenuController::instance.get())
      menu->VideoRewarded();
  });
}

}  // namespace sg
