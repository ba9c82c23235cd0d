/*
 * Stores the language name together with a flag that the player picked it.
 */
#include "shell/settings/language_choice.h"

#include "platform/core/game_object.h"
#include "platform/prefs/pref_store.h"
#include "shell/settings/in_text_language.h"

namespace sg {

void LanguageChoice::Choose(std::string_view language) {
  // Both values are stored before the labels refresh, because Apply reads the language back from
  // the store.
  PlayerPrefs::SetString("Language", language);
  PlayerPrefs::SetInt(kChosenKey, 1);
  for (InTextLanguage* label : GameObject::FindObjectsOfType<InTextLanguage>(true))
    label->Apply();
}

bool LanguageChoice::Made() {
  return PlayerPrefs::GetInt(kChosenKey, 0) == 1;
}

std::string LanguageChoice::Current() {
  return PlayerPrefs::GetString("Language", kChinese);
}

}  // namespace sg
