#include "platform/host/back_key.h"

#include "platform/engine/engine.h"

namespace sg {

void BackKeyForwarder::BeforeUpdate() {
  Engine& e = Engine::Current();
  if (!e.input().GetKeyDown("Escape"))
    return;
  if (takesKey && takesKey())
    return;
  e.host().Post({"GameExit", std::nullopt});
}

}  // namespace sg
