/*
 * Tests Escape before the update; with no takesKey set, the key goes straight to the game.
 */
#include "platform/host/back_key.h"

#include "platform/host/host_bridge.h"
#include "platform/input/input.h"

namespace sg {

void BackKeyForwarder::BeforeUpdate() {
  if (!Input::state().GetKeyDown("Escape"))
    return;
  if (takesKey && takesKey())
    return;
  HostBridge::Current().Post({"GameExit", std::nullopt});
}

}  // namespace sg
