/*
 * Picks the text a label shows from the stored "Language" value. Translate attaches an
 * InTextLanguage to a label and fills two of its fields; when the scene starts, Apply looks the
 * stored name up through Field and copies the match into the Text on the same object.
 * IntroLanguage writes that stored name on awake, ahead of the labels' start.
 */
#include "shell/settings/in_text_language.h"

#include "platform/core/game_object.h"
#include "platform/prefs/pref_store.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "shell/settings/language_choice.h"

namespace sg {

void Translate(Text* text, std::string english) {
  // The text already on the label becomes its ChinaS field, so it must be set before this call.
  text->gameObject().AddComponent<InTextLanguage>()->Texts(text->text, std::move(english));
}

void Translate(Button* button, std::string english) {
  if (Transform* label = button->transform().Find("Label"))
    Translate(label->gameObject().GetComponent<Text>(), std::move(english));
}

const std::string* InTextLanguage::Field(std::string_view language) const {
  // The order must match kLanguageNames index by index: "Korean" is index 6 in both.
  const std::string* fields[] = {&Russian, &English, &Spanish, &Portuguese, &Turkish, &Japan,
                                 &Korean,  &Deutsch, &French,  &ChinaS,     &ChinaT};
  for (size_t i = 0; i < std::size(kLanguageNames); ++i) {
    if (kLanguageNames[i] == language)
      return fields[i];
  }
  return nullptr;
}

void InTextLanguage::Start() {
  Apply();
}

void InTextLanguage::Apply() {
  Text* text = gameObject().GetComponent<Text>();
  if (text == nullptr)
    return;
  if (const std::string* field = Field(PlayerPrefs::GetString("Language")))
    text->text = *field;
}

void IntroLanguage::Awake() {
  // Every system language ends up the same: the collection speaks Simplified Chinese, unless
  // the player chose a language in the options panel.
  if (!LanguageChoice::Made())
    PlayerPrefs::SetString("Language", LanguageChoice::kChinese);
  if (Text* logo = LogoText.get())
    logo->text = title;
  if (Text* loading = LoadingText.get())
    loading->text = "载入中......";
}

}  // namespace sg
