/*
 * Defines the shared handler that Current and Set go through.
 */
#include "games/stairs_shooter/player_status_handler.h"

namespace sg::stairs {

Ref<PlayerStatusHandler> PlayerStatusHandler::instance;

}  // namespace sg::stairs
