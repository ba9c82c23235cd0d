/*
 * Ties the clip names to the recipes that make them and offers both to a clip library. A constant
 * table holds one row per clip, and registration walks it, passing on function pointers without
 * calling them. Lookup by name registers first, so callers need no setup step.
 */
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
  double seconds = 0;  // a one-shot's length, known before it is made
  int sampleRate = kClipSampleRate;
};

namespace n = clip_names;
namespace r = clip_recipes;

// A one-shot's length and sample rate repeat what its recipe builds, as with Cheer: 2.6 s at half
// the usual rate. Loops leave the length at 0.
constexpr GameClip kGameClips[] = {
    {n::kWinJingle, &r::WinJingle, false, 1.7},
    {n::kLoseSting, &r::LoseSting, false, 1.85},
    {n::kCheer, &r::Cheer, false, 2.6, kClipSampleRate / 2},
    {n::kCrowdLoop, &r::CrowdLoop, true},
    {n::kConfettiPop, &r::ConfettiPop, false, 0.5},
    {n::kPowerUp, &r::PowerUp, false, 0.7},
    {n::kJump, &r::Jump, false, 0.28},
    {n::kLandSoft, &r::LandSoft, false, 0.22},
    {n::kLandHeavy, &r::LandHeavy, false, 0.4},
    {n::kLandLight, &r::LandLight, false, 0.12},
    {n::kSplash, &r::Splash, false, 1.0},
    {n::kWhistle, &r::Whistle, false, 0.75},
    {n::kLapDing, &r::LapDing, false, 0.9},
    {n::kBombFuse, &r::BombFuse, true},
    {n::kExplosion, &r::Explosion, false, 1.8},
    {n::kPunch, &r::Punch, false, 0.25},
    {n::kHit, &r::Hit, false, 0.16},
    {n::kCannonShot, &r::CannonShot, false, 1.4},
    {n::kTankShot, &r::TankShot, false, 0.9},
    {n::kGunShot, &r::GunShot, false, 0.4},
    {n::kCarEngine, &r::CarEngine, true},
    {n::kCarHorn1, &r::CarHorn1, false, 0.6},
    {n::kCarHorn2, &r::CarHorn2, false, 0.45},
    {n::kCarHorn3, &r::CarHorn3, false, 1.0},
    {n::kSkid, &r::Skid, true},
    {n::kWheelBump1, &r::WheelBump1, false, 0.22},
    {n::kWheelBump2, &r::WheelBump2, false, 0.3},
    {n::kMusicMenu, &r::MusicMenu, true},
    {n::kMusicRace, &r::MusicRace, true},
    {n::kMusicParty, &r::MusicParty, true},
    {n::kMusicTension, &r::MusicTension, true},
};

}  // namespace

void GameClips::AddRecipesTo(ClipLibrary& library) {
  for (const GameClip& clip : kGameClips)
    library.AddRecipe(clip.name, clip.make, clip.loopable, clip.seconds, clip.sampleRate);
}

void GameClips::Register() {
  // The initializer of a function-local static runs once, even when several threads arrive
  // together, so the recipes are added to the shared library a single time.
  static const bool registered = [] {
    AddRecipesTo(Clips::Library());
    return true;
  }();
  (void)registered;
}

ClipPtr GameClips::Get(std::string_view name) {
  // Without this, a lookup made before anything else had registered the clips would miss them.
  Register();
  return Clips::Get(name);
}

}  // namespace sg
