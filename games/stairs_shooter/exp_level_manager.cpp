/*
 * Reads and writes the level number directly in PlayerPrefs and rewrites the caption every frame.
 * No copy is kept here, so a changed level shows at the next Update.
 */
#include "games/stairs_shooter/exp_level_manager.h"

#include "games/stairs_shooter/stairs_keys.h"
#include "platform/prefs/pref_store.h"
#include "platform/ui/text.h"

namespace sg::stairs {

Ref<ExpLevelManager> ExpLevelManager::instance;

int ExpLevelManager::level() {
  return PlayerPrefs::GetInt(kCurrentLevelKey, 1);
}

void ExpLevelManager::SetLevel(int value) {
  PlayerPrefs::SetInt(kCurrentLevelKey, value);
}

std::string ExpLevelManager::Caption(int level) {
  return "第 " + std::to_string(level) + " 关";
}

void ExpLevelManager::Update() {
  if (levelText)
    levelText->text = Caption(level());
}

}  // namespace sg::stairs
