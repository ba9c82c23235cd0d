#pragma once

namespace sg::clip_names {

// Stable ids of the games' clips (GameClips::Get finds them). Scenes refer to clips by these
// strings, so an id, once shipped, is never renamed.

// Match events
inline constexpr char kWinJingle[] = "win_jingle";
inline constexpr char kLoseSting[] = "lose_sting";
inline constexpr char kCheer[] = "cheer";
inline constexpr char kCrowdLoop[] = "crowd_loop";
inline constexpr char kConfettiPop[] = "confetti_pop";
inline constexpr char kPowerUp[] = "power_up";
inline constexpr char kJump[] = "jump";
inline constexpr char kLandSoft[] = "land_soft";
inline constexpr char kLandHeavy[] = "land_heavy";
inline constexpr char kLandLight[] = "land_light";
inline constexpr char kSplash[] = "splash";
inline constexpr char kWhistle[] = "whistle";
inline constexpr char kLapDing[] = "lap_ding";
inline constexpr char kBombFuse[] = "bomb_fuse";

// Impacts and weapons
inline constexpr char kExplosion[] = "explosion";
inline constexpr char kPunch[] = "punch";
inline constexpr char kHit[] = "hit";
inline constexpr char kCannonShot[] = "cannon_shot";
inline constexpr char kTankShot[] = "tank_shot";
inline constexpr char kGunShot[] = "gun_shot";

// Vehicles
inline constexpr char kCarEngine[] = "car_engine";
inline constexpr char kCarHorn1[] = "car_horn_1";
inline constexpr char kCarHorn2[] = "car_horn_2";
inline constexpr char kCarHorn3[] = "car_horn_3";
inline constexpr char kSkid[] = "skid";
inline constexpr char kWheelBump1[] = "wheel_bump_1";
inline constexpr char kWheelBump2[] = "wheel_bump_2";

// Music beds (seamless loops)
inline constexpr char kMusicMenu[] = "music_menu";
inline constexpr char kMusicRace[] = "music_race";
inline constexpr char kMusicParty[] = "music_party";
inline constexpr char kMusicTension[] = "music_tension";

}  // namespace sg::clip_names
