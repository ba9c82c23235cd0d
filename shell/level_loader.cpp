/*
 * Offers scene loads as handlers exposed by name. LoadLevel receives its index as text, and text
 * that isn't an integer is ignored.
 */
#include "shell/level_loader.h"

#include <algorithm>

#include "platform/prefs/pref_store.h"
#include "platform/random/random.h"
#include "platform/scene/scene_manager.h"
#include "shell/invariant_text.h"

namespace sg {

LevelLoader::LevelLoader() {
  Expose("Reload", [this] { Reload(); });
  ExposeWithArg("LoadLevel", [this](std::string_view arg) {
    if (auto index = ParseInt(arg))
      LoadLevel(*index);
  });
}

void LevelLoader::Reload() {
  SceneManager::LoadScene(0);
}
void LevelLoader::LoadLevel(int index) {
  SceneManager::LoadScene(index);
}

RandomLevel::RandomLevel() {
  Expose("LoadRandomLevel", [this] { LoadRandomLevel(); });
}

void RandomLevel::LoadRandomLevel() {
  // A stored 2 leaves only index 1 to draw; 5 or more allows indices 1 to 4.
  const int upper = std::min(PlayerPrefs::GetInt("Next Level", 2), 5);
  SceneManager::LoadScene(Random::Range(1, upper));
}

}  // namespace sg
