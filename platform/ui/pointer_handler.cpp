/*
 * Requests the event system as a handler wakes, so that it gets created on first use.
 */
#include "platform/ui/pointer_handler.h"

#include "platform/core/system_registry.h"
#include "platform/ui/event_system.h"

namespace sg {

void PointerHandler::Awake() {
  SystemRegistry::Current().Get<EventSystem>();
}

}  // namespace sg
