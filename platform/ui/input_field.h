#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/ui/pointer_handler.h"

namespace sg {

class Text;

// A one-line text field. A click focuses it; typed text (the window's text input, or the driver's
// `type` action) is appended; Return, a click elsewhere or leaving the scene ends the edit and
// calls onEndEdit. Focusing the field while it holds `defaultText` selects it all: the first typed
// text replaces it and Backspace clears it.
class InputField : public PointerHandler {
 public:
  Text* textComponent = nullptr;  // where the text shows
  int characterLimit = 16;
  std::function<void(std::string_view)> onEndEdit;
  std::string defaultText;  // a name the game chose, to be replaced (empty: none)

  const std::string& text() const { return text_; }
  void SetText(std::string text);
  bool isFocused() const { return focused_; }
  bool allSelected() const { return selected_; }
  void Focus();
  void Type(std::string_view utf8);
  void Backspace();
  void EndEdit();

  void OnPointerClick(const PointerEventData&) override { Focus(); }
  void Update() override;

 private:
  void Refresh();
  std::string text_;
  bool focused_ = false;
  bool selected_ = false;
  float backspaceHeld_ = 0;
  float nextRepeat_ = 0;
};

}  // namespace sg
