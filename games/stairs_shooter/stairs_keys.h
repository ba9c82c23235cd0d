#pragma once

#include <string_view>

namespace sg::stairs {

// Tags, store keys, layers and screen names the stairs shooter's files share with its scene.
inline constexpr std::string_view kEnemyHeadTag = "EnemyHead";
inline constexpr std::string_view kEnemyBodyTag = "EnemyBody";
inline constexpr std::string_view kBoundsTag = "Bounds";
inline constexpr std::string_view kUntaggedTag = "Untagged";
inline constexpr std::string_view kCurrentLevelKey = "CurrentLevel";
inline constexpr std::string_view kOldStairsLayer = "OldStairs";
inline constexpr int kOldStairsLayerIndex = 26;

inline constexpr std::string_view kMainMenuScreen = "MainMenu";
inline constexpr std::string_view kInGameScreen = "InGame";
inline constexpr std::string_view kGameOverScreen = "GameOver";
inline constexpr std::string_view kShopScreen = "Shop";
inline constexpr std::string_view kPauseScreen = "Pause";
inline constexpr std::string_view kTutorialScreen = "Tutorial";

// The old-stairs layer, named on first use.
int OldStairsLayer();

}  // namespace sg::stairs
