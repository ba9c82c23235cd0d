#include "common/sounds/game_clips.h"

#include "common/sounds/game_clip_names.h"
#include "common/sounds/game_clip_recipes.h"
#include "platform/audio/audio_system.h"

namespace sg {

namespace {

struct GameClip {
  const char* name;
  synth::SampleBuffer (*make)();
  bool loopable;
};

namespace n = clip_names;
namespace r = clip_recipes;

constexpr GameClip kGameClips[] = {
    {n::kWinJingle, &r::WinJingle, false},
    {n::kLoseSting, &r::LoseSting, false},
    {n::kCheer, &r::Cheer, false},
    {n::kCrowdLoop, &r::CrowdLoop, true},
    {n::kConfettiPop, &r::ConfettiPop, false},
    {n::kPowerUp, &r::PowerUp, false},
    {n::kJump, &r::Jump, false},
    {n::kLandSoft, &r::LandSoft, false},
    {n::kLandHeavy, &r::LandHeavy, false},
    {n::kLandLight, &r::LandLight, false},
    {n::kSplash, &r::Splash, false},
    {n::kWhistle, &r::Whistle, false},
    {n::kLapDing, &r::LapDing, false},
    {n::kBombFuse, &r::BombFuse, true},
    {n::kExplosion, &r::Explosion, false},
    {n::kPunch, &r::Punch, false},
    {n::kHit, &r::Hit, false},
    {n::kCannonShot, &r::CannonShot, false},
    {n::kTankShot, &r::TankShot, false},
    {n::kGunShot, &r::GunShot, false},
    {n::kCarEngine, &r::CarEngine, true},
    {n::kCarHorn1, &r::CarHorn1, false},
    {n::kCarHorn2, &r::CarHorn2, false},
    {n::kCarHorn3, &r::CarHorn3, false},
    {n::kSkid, &r::Skid, true},
    {n::kWheelBump1, &r::WheelBump1, false},
    {n::kWheelBump2, &r::WheelBump2, false},
    {n::kMusicMenu, &r::MusicMenu, true},
    {n::kMusicRace, &r::MusicRace, true},
    {n::kMusicParty, &r::MusicParty, true},
    {n::kMusicTension, &r::MusicTension, true},
};

}  // namespace

void GameClips::AddRecipesTo(ClipLibrary& library) {
  for (const GameClip& clip : kGameClips)
    library.AddRecipe(clip.name, clip.make, clip.loopable);
}

void GameClips::Register() {
  static const bool registered = [] {
    AddRecipesTo(Clips::Library());
    return true;
  }();
  (void)registered;
}

ClipPtr GameClips::Get(std::string_view name) {
  Register();
  return Clips::Get(name);
}

}  // namespace sg
