#pragma once

#include <string>
#include <string_view>

namespace sg {

// The player's language, chosen in the options panel. A first start speaks Simplified Chinese
// (the party title stores "ChinaS"); once the player has chosen, "LanguageChosen" is 1 and the
// title leaves "Language" alone.
class LanguageChoice {
 public:
  static constexpr char kChosenKey[] = "LanguageChosen";
  static constexpr char kChinese[] = "ChinaS";
  static constexpr char kEnglish[] = "English";

  // Stores the choice and shows it at once on every translated label of the scene.
  static void Choose(std::string_view language);
  static bool Made();
  // The stored language, "ChinaS" when none is stored yet.
  static std::string Current();
};

}  // namespace sg
