/*
 * Refreshes the label from the preferences each frame, using the default name when none is stored.
 */
#include "games/arena_brawler/wxg_our_player_name.h"

#include "games/arena_brawler/arena_keys.h"
#include "platform/prefs/pref_store.h"
#include "platform/ui/text.h"

namespace sg {

void WXGOurPlayerName::Update() {
  if (text)
    text->text = PlayerPrefs::GetString(arena_keys::kName, arena_keys::kDefaultName);
}

}  // namespace sg
