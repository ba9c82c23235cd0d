/*
 * Copies the stored name into the label every frame, with a default when none is stored.
 */
#include "games/fans/our_player_name.h"

#include "games/fans/fans_keys.h"
#include "platform/prefs/pref_store.h"
#include "platform/ui/text.h"

namespace sg {

void OurPlayerName::Update() {
  if (label)
    label->text = PlayerPrefs::GetString(fans_keys::kName, fans_keys::kLabelName);
}

}  // namespace sg
