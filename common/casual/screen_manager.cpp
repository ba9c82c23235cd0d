/*
 * Maps names to screen objects and switches them on and off. Show, Hide and IsVisible go through
 * Get, so its null result is their one sign of an unknown name.
 */
#include "common/casual/screen_manager.h"

#include "platform/core/game_object.h"

namespace sg::casual {

Ref<ScreenManager> ScreenManager::instance;

void ScreenManager::Awake() {
  instance = this;
}

void ScreenManager::Register(std::string name, GameObject* screen) {
  // Registering a name again replaces its earlier screen.
  screens_[std::move(name)] = screen;
}

GameObject* ScreenManager::Get(std::string_view name) const {
  // The map's std::less<> lets a string_view be looked up without building a std::string.
  auto it = screens_.find(name);
  return it == screens_.end() ? nullptr : it->second.get();
}

void ScreenManager::Show(std::string_view name) {
  if (GameObject* screen = Get(name))
    screen->SetActive(true);
}

void ScreenManager::Hide(std::string_view name) {
  if (GameObject* screen = Get(name))
    screen->SetActive(false);
}

bool ScreenManager::IsVisible(std::string_view name) const {
  GameObject* screen = Get(name);
  return screen != nullptr && screen->activeInHierarchy();
}

}  // namespace sg::casual
