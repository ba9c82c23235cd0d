#pragma once

#include <string>

namespace sg::human_keys {

// The Human race's preference keys, spelled as they have always been stored, and their readers
// with the defaults every screen uses.
inline constexpr char kCurrentLevel[] = "Current Level";
inline constexpr char kNextLevel[] = "Next Level";
inline constexpr char kNextScene[] = "Next Scene";
inline constexpr char kPlayerName[] = "PlayerName";
inline constexpr char kColorIndex[] = "ColorIndex";
inline constexpr char kDefaultPlayerName[] = "叫我第一名";
inline constexpr int kLevelScenes = 10;

int CurrentLevel();  // default 1
int NextLevel();     // default 2
int NextScene();     // default 1
std::string PlayerName();
int ColorIndex();  // default 0; a stored index outside the colour table reads as 0
// "Color" followed by the index in decimal: 1 once that colour is unlocked.
std::string ColorKey(int index);
bool IsColorUnlocked(int index);
void UnlockColor(int index);
// The level scene "lvl N" that the play button opens.
std::string NextSceneName();

}  // namespace sg::human_keys
