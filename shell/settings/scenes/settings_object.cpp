/*
 * Creates the object carrying OptionsIntro, whose Awake decides whether this copy stays.
 */
#include "shell/settings/scenes/settings_object.h"

#include "platform/core/game_object.h"
#include "shell/settings/options_intro.h"

namespace sg {

GameObject* AddSettingsObject() {
  GameObject* go = GameObject::Create("OptionsIntro");
  go->AddComponent<OptionsIntro>();
  return go;
}

}  // namespace sg
