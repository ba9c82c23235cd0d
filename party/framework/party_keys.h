#pragma once

#include <array>
#include <string_view>

namespace sg::party_keys {

// The match set-up the menu writes and every mini-game reads when its scene starts.
inline constexpr std::string_view kPlayerNumers = "PlayerNumers";  // 1..4 humans
inline constexpr std::string_view kNeedBot = "NeedBot";            // 1 = bots fill free colours
inline constexpr std::string_view kGameMode = "GameMode";          // car race: 1 = elimination
inline constexpr std::string_view kTournament = "Tournament";      // written, never read

// Tournament state, shared with the tournament tables.
inline constexpr std::string_view kIsCups = "IsCups";  // 1 while a tournament runs
inline constexpr std::string_view kIsBigTournament = "IsBigTournament";
inline constexpr std::string_view kTournamentLevelCount = "TournamentLevelCount";
// Points a colour earned in the last match, in slot order.
inline constexpr std::array<std::string_view, 4> kNewCount = {"RedNewCount", "BlueNewCount",
                                                              "GreenNewCount", "YellowNewCount"};
// Running tournament totals, in slot order.
inline constexpr std::array<std::string_view, 4> kPlayerCount = {
    "RedPlayerCount", "BluePlayerCount", "GreenPlayerCount", "YellowPlayerCount"};

// Deleted whenever the menu starts, so every visit to the menu begins a fresh set-up and leaving
// a tournament through the menu ends it.
inline constexpr std::array<std::string_view, 14> kClearedByMenu = {kNeedBot,
                                                                    kPlayerNumers,
                                                                    kGameMode,
                                                                    "RedPlayerCount",
                                                                    "BluePlayerCount",
                                                                    "GreenPlayerCount",
                                                                    "YellowPlayerCount",
                                                                    "RedNewCount",
                                                                    "BlueNewCount",
                                                                    "GreenNewCount",
                                                                    "YellowNewCount",
                                                                    kIsBigTournament,
                                                                    kTournamentLevelCount,
                                                                    kIsCups};

}  // namespace sg::party_keys
