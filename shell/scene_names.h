#pragma once

#include <string_view>

namespace sg::scenes {

// Scene names are the contract between the routes and the scenes; they are spelled as the app
// has always spelled them.
inline constexpr std::string_view kLoading = "Loading";
inline constexpr std::string_view kHub1 = "GameMain";
inline constexpr std::string_view kHub2 = "GameMain1";
inline constexpr std::string_view kHumanMenu = "Main Menu";
inline constexpr std::string_view kHumanLevelPrefix = "lvl ";
inline constexpr std::string_view kStairs = "chiji";
inline constexpr std::string_view kFans = "LXZZ";
inline constexpr std::string_view kCrowd = "Gameplay";
inline constexpr std::string_view kArenaMenu = "MainMenu";
inline constexpr std::string_view kArenaPodium = "Paudium";
inline constexpr std::string_view kRugby = "InGame";
inline constexpr std::string_view kPartyIntro = "Intro";
inline constexpr std::string_view kPartyMenu = "menu";
inline constexpr std::string_view kTournament = "TournamentScene";
inline constexpr std::string_view kTournamentVS = "TournamentSceneVS";

}  // namespace sg::scenes
