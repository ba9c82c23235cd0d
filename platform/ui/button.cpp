/*
 * Runs a button's bound handlers on a click and counts the pointers holding it down. Pointer
 * events and direct calls both reach the handlers through Press, which does nothing while the
 * button is disabled or not interactable.
 */
#include "platform/ui/button.h"

#include "platform/core/name_check.h"
#include "platform/time/time.h"

namespace sg {

Button& Button::Bind(Component* target, std::string operation) {
  // The name is checked when binding, not at the first click.
  if (target != nullptr)
    NameCheck::Resolve(*target, "button", operation);
  bindings_.push_back({operation, Ref<Component>(target), nullptr});
  return *this;
}

Button& Button::OnClick(std::string name, std::function<void()> call) {
  bindings_.push_back({std::move(name), nullptr, std::move(call)});
  return *this;
}

bool Button::HasHandler(std::string_view name) const {
  for (const auto& b : bindings_) {
    if (b.name == name)
      return true;
  }
  return false;
}

void Button::Press() {
  if (!interactable || !isActiveAndEnabled())
    return;
  pressedFrame_ = Time::frameCount();
  // A handler may load a scene or destroy this button: work on a copy.
  const std::vector<Binding> bindings = bindings_;
  for (const Binding& b : bindings) {
    if (b.call) {
      b.call();
    } else if (Component* target = b.target.get()) {
      target->CallOperation(b.name);
    }
  }
}

bool Button::wasPressedThisFrame() const {
  return pressedFrame_ == Time::frameCount();
}

void Button::OnPointerDown(const PointerEventData&) {
  if (interactable)
    ++heldBy_;
}

void Button::OnPointerUp(const PointerEventData&) {
  // A release may come without a counted press, for instance if the button was not interactable
  // then.
  if (heldBy_ > 0)
    --heldBy_;
}

void Button::OnPointerClick(const PointerEventData&) {
  Press();
}

void Button::OnDisable() {
  // EventSystem skips disabled handlers, so a release during that time would never lower the
  // count.
  heldBy_ = 0;
}

}  // namespace sg
