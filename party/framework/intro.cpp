/*
 * Sets gravity and orientation at once, then leaves the wait to a coroutine, which writes the
 * "Lname" preference before it loads the party menu.
 */
#include "party/framework/intro.h"

#include "platform/physics3d/physics.h"
#include "platform/prefs/pref_store.h"
#include "platform/scene/scene_manager.h"
#include "platform/screen/screen.h"
#include "shell/scene_names.h"

namespace sg {

void Intro::Start() {
  Physics::SetGravity({0, -1, 0});
  Screen::SetOrientation(ScreenOrientation::kLandscapeLeft);
  StartCoroutine(WaitThenOpenMenu());
}

Routine Intro::WaitThenOpenMenu() {
  co_await WaitForSeconds{kWaitSeconds};
  PlayerPrefs::SetString("Lname", "");
  SceneManager::LoadScene(scenes::kPartyMenu);
}

}  // namespace sg
