/*
 * Adds the stored flag that marks a series as the big tournament.
 */
#include "party/framework/tournament/big_tournament.h"

#include "party/framework/party_keys.h"
#include "platform/prefs/pref_store.h"

namespace sg {

void BigTournament::StoreSeriesKeys() {
  PlayerPrefs::SetInt(party_keys::kIsBigTournament, 1);
}

}  // namespace sg
