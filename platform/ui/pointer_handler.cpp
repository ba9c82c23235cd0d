#include "platform/ui/pointer_handler.h"

#include "platform/engine/engine.h"
#include "platform/ui/event_system.h"

namespace sg {

void PointerHandler::Awake() {
  Engine::Current().System<EventSystem>();
}

}  // namespace sg
