#pragma once

#include <string_view>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {

class Image;
class InputField;
class Service;
class Text;

// The progress display: the current and next level numbers, the player's name and a bar. In the
// menu it also serves the name field, the random-name button and the back button; in a level the
// race end fills or empties its bar.
class UI_MenuProgressBar : public Component {
 public:
  UI_MenuProgressBar();

  Ref<Text> currentLevel;
  Ref<Text> nextLevel;
  Ref<Text> playerName;       // may be absent
  Ref<InputField> nameField;  // the field that shows playerName, when there is one
  Ref<Image> progressBar;
  Ref<Service> service;

  void Start() override;
  void SavePlayerName(std::string_view text);
  // Draws a name from RandomName1 (never the same one twice during one visit of the scene).
  void LoadPlayerName();
  void BackScene();

 private:
  void ShowName(std::string_view name);
};

}  // namespace sg
