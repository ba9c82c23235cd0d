#pragma once

namespace sg::arena_keys {

// Tags the arena's rules tell characters and floors apart by.
inline constexpr char kArenaTag[] = "Arena";
inline constexpr char kBotTag[] = "Target";
inline constexpr char kPlayerTag[] = "Player";
inline constexpr char kPlayerNameHandlerTag[] = "OurPlayerNameHandler";

// Children every character has.
inline constexpr char kModelChild[] = "Chr_v001";
inline constexpr char kNameHandler[] = "NameHandler";
inline constexpr char kStat[] = "CurrentStat";  // the animator's state number

// Preference keys.
inline constexpr char kName[] = "Name";
inline constexpr char kDefaultName[] = "外星狗";
inline constexpr char kCurrentChar[] = "CurrentChar";
inline constexpr char kOurLevel[] = "OurLevel";
inline constexpr char kOurPlayerAvatar[] = "OurPlayerAvatar";
inline constexpr char kSecondPlace[] = "secondplace";
inline constexpr char kSecondPlaceAvatar[] = "SecondPlaceAvatar";
inline constexpr char kThirdPlace[] = "thirdplace";
inline constexpr char kThirdPlaceAvatar[] = "ThirdPlaceAvatar";

// A character whose height drops below this is out of the match.
inline constexpr float kFallHeight = -4;

// The rewarded video that unlocks the chosen character.
inline constexpr int kUnlockVideo = 11;

// Objects found by name.
inline constexpr char kAudioManager[] = "AudioManager";
inline constexpr char kBotNames[] = "OurListOfNames";

}  // namespace sg::arena_keys
