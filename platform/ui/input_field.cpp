/*
 * Edits a line of UTF-8 text held in text_ and copies it to the label through Refresh. Update
 * feeds the frame's typed text and Backspace key into Type and Backspace, which other code can
 * also call directly, because neither checks focus. Focus registers the field with the event
 * system, and Return gives the focus up there by setting it to null.
 */
#include "platform/ui/input_field.h"

#include "platform/core/system_registry.h"
#include "platform/input/input.h"
#include "platform/time/time.h"
#include "platform/ui/event_system.h"
#include "platform/ui/text.h"

namespace sg {

namespace {
// Number of UTF-8 code points in `s`.
int CodePoints(std::string_view s) {
  int n = 0;
  for (unsigned char c : s)
    n += (c & 0xC0) != 0x80 ? 1 : 0;
  return n;
}
}  // namespace

void InputField::SetText(std::string text) {
  text_ = std::move(text);
  Refresh();
}

void InputField::Focus() {
  // A second Focus on a focused field leaves the selection alone, so clicking again halfway
  // through an edit cannot select the text anew.
  if (!focused_)
    selected_ = !defaultText.empty() && text_ == defaultText;
  focused_ = true;
  SystemRegistry::Current().Get<EventSystem>().SetFocused(this);
}

void InputField::Type(std::string_view utf8) {
  if (utf8.empty())
    return;
  if (selected_) {
    selected_ = false;
    text_.clear();
  }
  // The lead byte gives the sequence length: 0xE4 takes three bytes. A sequence cut off at the end
  // of the input is dropped, not stored in part.
  for (size_t i = 0; i < utf8.size();) {
    size_t len = 1;
    const auto c = static_cast<unsigned char>(utf8[i]);
    if (c >= 0xF0)
      len = 4;
    else if (c >= 0xE0)
      len = 3;
    else if (c >= 0xC0)
      len = 2;
    if (i + len > utf8.size())
      break;
    const std::string_view cp = utf8.substr(i, len);
    i += len;
    if (c < 0x20)
      continue;  // no control characters in a name
    // The limit counts code points, not bytes, and zero or less means no limit.
    if (characterLimit > 0 && CodePoints(text_) >= characterLimit)
      break;
    text_ += cp;
  }
  Refresh();
}

void InputField::Backspace() {
  if (selected_) {
    selected_ = false;
    text_.clear();
    Refresh();
    return;
  }
  if (text_.empty())
    return;
  // Steps back over continuation bytes to the lead byte, so a three-byte character goes whole.
  size_t i = text_.size() - 1;
  while (i > 0 && (static_cast<unsigned char>(text_[i]) & 0xC0) == 0x80)
    --i;
  text_.erase(i);
  Refresh();
}

void InputField::EndEdit() {
  if (!focused_)
    return;
  // Cleared before the callback, so an EndEdit made from inside onEndEdit returns at once.
  focused_ = false;
  selected_ = false;
  if (onEndEdit)
    onEndEdit(text_);
}

void InputField::Update() {
  if (!focused_)
    return;
  if (!Input::state().typedThisFrame().empty())
    Type(Input::state().typedThisFrame());
  // A held Backspace repeats, after a pause, like a text field of the desktop.
  constexpr float kRepeatDelay = 0.45f, kRepeatRate = 0.05f;
  if (Input::GetKeyDown("Backspace")) {
    Backspace();
    backspaceHeld_ = 0;
    nextRepeat_ = kRepeatDelay;
  } else if (Input::GetKey("Backspace")) {
    backspaceHeld_ += Time::unscaledDeltaTime();
    // Catches up after a long frame: at 0.52 s held, the thresholds 0.45 and 0.50 have passed,
    // giving two deletions.
    for (; backspaceHeld_ >= nextRepeat_ && !text_.empty(); nextRepeat_ += kRepeatRate)
      Backspace();
  }
  if (Input::GetKeyDown("Return") || Input::GetKeyDown("KPEnter")) {
    SystemRegistry::Current().Get<EventSystem>().SetFocused(nullptr);
  }
}

void InputField::Refresh() {
  if (textComponent != nullptr)
    textComponent->text = text_;
}

}  // namespace sg
