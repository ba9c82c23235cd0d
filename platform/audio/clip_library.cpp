#include "platform/audio/clip_library.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <utility>

#include "platform/audio/clips/clip_names.h"
#include "platform/audio/clips/clip_recipes.h"

namespace sg {

namespace {

struct BuiltInClip {
  const char* name;
  synth::SampleBuffer (*make)();
  bool loopable;
};

namespace n = clip_names;
namespace r = clip_recipes;

constexpr BuiltInClip kBuiltInClips[] = {
    {n::kButtonClick, &r::ButtonClick, false},
    {n::kBackClick, &r::BackClick, false},
    {n::kPanelOpen, &r::PanelOpen, false},
    {n::kLock, &r::Lock, false},
    {n::kUnlock, &r::Unlock, false},
    {n::kCoin, &r::Coin, false},
    {n::kCountdownReady, &r::CountdownReady, false},
    {n::kCountdownGo, &r::CountdownGo, false},
    {n::kTimerWarning, &r::TimerWarning, false},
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

ClipLibrary ClipLibrary::Synthesize(int threads) {
  constexpr int kCount = static_cast<int>(std::size(kBuiltInClips));
  constexpr int kMaxThreads = 8;
  if (threads <= 0) {
    threads = static_cast<int>(std::thread::hardware_concurrency());
  }
  threads = std::clamp(threads, 1, kMaxThreads);

  // Each recipe is independent and writes only its own slot, so the result does not depend on
  // which thread ran what.
  std::vector<ClipPtr> made(kCount);
  std::atomic<int> next{0};
  auto work = [&made, &next] {
    for (int i = next++; i < kCount; i = next++) {
      const BuiltInClip& entry = kBuiltInClips[i];
      synth::SampleBuffer buffer = entry.make();
      const int rate = buffer.SampleRate();
      made[i] = std::make_shared<const AudioClip>(entry.name, std::move(buffer).Release(), rate,
                                                  entry.loopable);
    }
  };
  std::vector<std::thread> helpers;
  for (int t = 1; t < threads; ++t) {
    helpers.emplace_back(work);
  }
  work();
  for (std::thread& helper : helpers) {
    helper.join();
  }

  ClipLibrary library;
  library.clips_ = std::move(made);
  return library;
}

ClipPtr ClipLibrary::Find(std::string_view name) const {
  const auto it = std::find_if(clips_.begin(), clips_.end(),
                               [name](const ClipPtr& clip) { return clip->Name() == name; });
  return it != clips_.end() ? *it : nullptr;
}

void ClipLibrary::Add(ClipPtr clip) {
  if (clip == nullptr) {
    return;
  }
  const auto it = std::find_if(clips_.begin(), clips_.end(), [&clip](const ClipPtr& existing) {
    return existing->Name() == clip->Name();
  });
  if (it != clips_.end()) {
    *it = std::move(clip);
  } else {
    clips_.push_back(std::move(clip));
  }
}

}  // namespace sg
