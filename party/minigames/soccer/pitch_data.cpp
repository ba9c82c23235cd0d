/*
 * Hands out one shared, read-only pitch, built on the first call.
 */
#include "party/minigames/soccer/pitch_data.h"

namespace sg {

const PitchData& SoccerPitch() {
  static const PitchData pitch;
  return pitch;
}

}  // namespace sg
