#pragma once

// The tags, object names and store keys the fans match shares between its files and scenes.
namespace sg::fans_keys {

inline constexpr char kPlayerTag[] = "Player";
inline constexpr char kAiTag[] = "AI";
inline constexpr char kFanTag[] = "MiniBot";
inline constexpr char kNameHolder[] = "NameHolder";
inline constexpr char kOnActorArrow[] = "OnActorArrow";

inline constexpr char kName[] = "FSName";
inline constexpr char kHaveName[] = "WeHaveTheName";
inline constexpr char kBonus[] = "NumberTime";
// What the start screen shows before a name was ever stored, and what the in-match label shows.
inline constexpr char kStartScreenName[] = "小天才";
inline constexpr char kLabelName[] = "a";

inline constexpr int kBonusVideoRequest = 7;

}  // namespace sg::fans_keys
