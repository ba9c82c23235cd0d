#include "games/human_race/human_keys.h"

#include "games/human_race/runner_colors.h"
#include "platform/prefs/pref_store.h"
#include "shell/scene_names.h"

namespace sg::human_keys {

int CurrentLevel() {
  return PlayerPrefs::GetInt(kCurrentLevel, 1);
}
int NextLevel() {
  return PlayerPrefs::GetInt(kNextLevel, 2);
}
int NextScene() {
  return PlayerPrefs::GetInt(kNextScene, 1);
}
std::string PlayerName() {
  return PlayerPrefs::GetString(kPlayerName, kDefaultPlayerName);
}
int ColorIndex() {
  // The stored index may have been edited outside the game: anything outside the colour table
  // reads as the first colour, so the arrows' arithmetic never leaves it.
  const int index = PlayerPrefs::GetInt(kColorIndex, 0);
  return index >= 0 && index < kRunnerColorCount ? index : 0;
}
std::string ColorKey(int index) {
  return "Color" + std::to_string(index);
}
bool IsColorUnlocked(int index) {
  return PlayerPrefs::GetInt(ColorKey(index), 0) == 1;
}
void UnlockColor(int index) {
  PlayerPrefs::SetInt(ColorKey(index), 1);
}
std::string NextSceneName() {
  return std::string(scenes::kHumanLevelPrefix) + std::to_string(NextScene());
}

}  // namespace sg::human_keys
