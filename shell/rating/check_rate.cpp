/*
 * Advances the stored stage by one per start while it is 0 or 1; `RateCount` keeps the value
 * before that step.
 */
#include "shell/rating/check_rate.h"

#include "platform/prefs/pref_store.h"

namespace sg {

void CheckRate::Start() {
  RateCount = PlayerPrefs::GetInt("RateCount", 0);
  if (RateCount == 0 || RateCount == 1)
    PlayerPrefs::SetInt("RateCount", RateCount + 1);
  if (RateCount == 2)
    PlayerPrefs::SetInt("RateCount", 2);
}

}  // namespace sg
