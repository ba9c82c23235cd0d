#pragma once

#include <map>
#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg::casual {

// The screens of a casual game (main menu, in game, game over, shop, pause, tutorial), each an
// object shown or hidden by name. A screen that was never registered reads as hidden, and
// showing it does nothing.
class ScreenManager : public Component {
 public:
  static Ref<ScreenManager> instance;

  void Awake() override;
  void Register(std::string name, GameObject* screen);
  void Show(std::string_view name);
  void Hide(std::string_view name);
  bool IsVisible(std::string_view name) const;
  GameObject* Get(std::string_view name) const;

 private:
  std::map<std::string, Ref<GameObject>, std::less<>> screens_;
};

}  // namespace sg::casual
