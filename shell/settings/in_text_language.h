#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/text.h"

namespace sg {

class Button;

// The language names, in their fixed order.
inline constexpr std::string_view kLanguageNames[] = {"Russian", "English", "Spanish", "Portuguese",
                                                      "Turkish", "Japan",   "Korean",  "Deutsch",
                                                      "French",  "ChinaS",  "ChinaT"};

// One translated label: when its scene starts it shows the field of the stored "Language" (an
// unset field shows an empty text); any other stored value leaves the label as it is.
class InTextLanguage : public Component {
 public:
  std::string Russian, English, Spanish, Portuguese, Turkish, Japan, Korean, Deutsch, French,
      ChinaS, ChinaT;

  void Start() override;
  // Shows the stored language's field (what Start does; again after a language choice).
  void Apply();
  // The field for a language name, or null for a name that is not one.
  const std::string* Field(std::string_view language) const;

  // Scene helper: sets the two texts every label of the app carries.
  InTextLanguage& Texts(std::string chinaS, std::string english) {
    ChinaS = std::move(chinaS);
    English = std::move(english);
    return *this;
  }
};

// Scene helpers for a fixed label: it keeps its Chinese text and shows `english` where that is
// the stored language. A button's label is its "Label" child.
void Translate(Text* text, std::string english);
void Translate(Button* button, std::string english);

// The party collection's title scene: stores "ChinaS" as the language (unless the player has
// chosen one in the options panel) and sets the title and loading labels. It acts on awake, so that
// the translated labels of its scene, which read the language when they start, already see it.
class IntroLanguage : public Component {
 public:
  Ref<Text> LogoText;
  Ref<Text> LoadingText;
  std::string title = "派对游戏合集";
  void Awake() override;
};

}  // namespace sg
