/*
 * Hides the advertising banner through the picker's StoreSeriesKeys hook.
 */
#include "party/framework/tournament/vs_tournament_script.h"

#include "shell/ads/show_ads.h"

namespace sg {

void VsTournamentScript::StoreSeriesKeys() {
  ShowAds::HideBanner();
}

}  // namespace sg
