/*
 * Unlocks the colour a video was requested for, or the current one when no request is pending,
 * then clears the request.
 */
#include "games/human_race/color_unlock.h"

#include "games/human_race/changer_color.h"
#include "games/human_race/human_keys.h"

namespace sg {

void ColorUnlock::Grant() {
  const int index = pending_ != kNone ? pending_ : human_keys::ColorIndex();
  pending_ = kNone;
  human_keys::UnlockColor(index);
  // The chooser may show another colour by now, so its lock is refreshed for that one.
  if (ChangerColor::instance)
    ChangerColor::instance->IsUnlock(human_keys::ColorIndex());
}

}  // namespace sg
