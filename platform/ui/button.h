#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ref.h"
#include "platform/ui/pointer_handler.h"

namespace sg {

// A clickable widget. Its handlers are bound by name (the scene's wiring: a component and one of
// its named operations) or as a named function. While pressed it reports isHeld (one-button games
// need each of several simultaneous touches to hold its own button).
class Button : public PointerHandler {
 public:
  struct Binding {
    std::string name;  // the handler's name, what the driver's `click` may match
    Ref<Component> target;
    std::function<void()> call;
  };

  bool interactable = true;

  // Runs `target`'s operation `operation` on click.
  Button& Bind(Component* target, std::string operation);
  Button& OnClick(std::string name, std::function<void()> call);
  void RemoveAllListeners() { bindings_.clear(); }
  const std::vector<Binding>& bindings() const { return bindings_; }
  bool HasHandler(std::string_view name) const;

  // Presses the button as a click would (the driver's `click`, keyboard shortcuts).
  void Press();

  bool isHeld() const { return heldBy_ > 0; }
  bool wasPressedThisFrame() const;

  void OnPointerDown(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData& e) override;
  void OnPointerClick(const PointerEventData& e) override;
  void OnDisable() override;

 private:
  std::vector<Binding> bindings_;
  int heldBy_ = 0;
  uint64_t pressedFrame_ = 0;
};

}  // namespace sg
