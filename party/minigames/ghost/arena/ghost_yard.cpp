/*
 * Holds the one shared, read-only yard, built on first use.
 */
#include "party/minigames/ghost/arena/ghost_yard.h"

namespace sg {

const GhostYard& TheGhostYard() {
  static const GhostYard yard;
  return yard;
}

}  // namespace sg
