/*
 * Re-reads the stored coin count each frame; a missing key shows 0, and without a label the frame
 * is skipped.
 */
#include "shell/display/coin_text.h"

#include <string>

#include "platform/core/game_object.h"
#include "platform/prefs/pref_store.h"

namespace sg {

void CoinText::Start() {
  if (!text)
    text = gameObject().GetComponent<Text>();
}

void CoinText::Update() {
  if (Text* label = text.get())
    label->text = std::to_string(PlayerPrefs::GetInt("Coin", 0));
}

}  // namespace sg
