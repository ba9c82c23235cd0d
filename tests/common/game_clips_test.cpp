/*
 * Checks the game's synthesised sounds: their registration, signal quality, lengths, repeatability
 * and variety. Some tests use the shared clips through GameClips::Get; others pour the recipes
 * into a library of their own, so they control when and on how many threads the samples are made.
 * A clip starts as a recipe and gets its samples when prepared, which the length test relies on.
 */
#include "common/sounds/game_clips.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "common/sounds/game_clip_names.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/clip_stats.h"

namespace sg {
namespace {

namespace n = clip_names;

// Must list every game clip exactly once: the tests compare its size with the number of distinct
// names and with the number of recipes, so a new clip has to be added here too.
const char* const kGameClipNames[] = {
    n::kWinJingle,    n::kLoseSting,  n::kCheer,      n::kCrowdLoop, n::kConfettiPop,
    n::kPowerUp,      n::kJump,       n::kLandSoft,   n::kLandHeavy, n::kLandLight,
    n::kSplash,       n::kWhistle,    n::kLapDing,    n::kBombFuse,  n::kExplosion,
    n::kPunch,        n::kHit,        n::kCannonShot, n::kTankShot,  n::kGunShot,
    n::kCarEngine,    n::kCarHorn1,   n::kCarHorn2,   n::kCarHorn3,  n::kSkid,
    n::kWheelBump1,   n::kWheelBump2, n::kMusicMenu,  n::kMusicRace, n::kMusicParty,
    n::kMusicTension,
};

TEST(GameClipsTest, EveryGameClipJoinsTheEnginesLibraryUnderItsName) {
  std::set<std::string> seen;
  for (const char* name : kGameClipNames) {
    const ClipPtr clip = GameClips::Get(name);
    ASSERT_NE(clip, nullptr) << name;
    EXPECT_EQ(clip->Name(), name);
    // Compares pointers, so both lookups must give the same clip object and not two clips of equal
    // name.
    EXPECT_EQ(Clips::Get(name), clip) << "registered with the engine's library: " << name;
    seen.insert(name);
  }
  EXPECT_EQ(seen.size(), std::size(kGameClipNames)) << "ids are unique";
  EXPECT_EQ(GameClips::Get("no_such_clip"), nullptr);
  GameClips::Register();  // again: nothing changes
  EXPECT_EQ(Clips::Get(n::kMusicMenu), GameClips::Get(n::kMusicMenu));
}

TEST(GameClipsTest, EveryGameClipIsCleanAndClickFree) {
  ClipLibrary library;
  GameClips::AddRecipesTo(library);
  ASSERT_EQ(library.All().size(), std::size(kGameClipNames));
  library.PrepareAll();
  for (const ClipPtr& clip : library.All()) {
    const ClipStats stats = MeasureClip(*clip);
    EXPECT_GT(clip->FrameCount(), 0) << clip->Name();
    // An empty description means that no problem was found; otherwise the failure prints the text.
    EXPECT_EQ(DescribeProblems(*clip, stats), "") << clip->Name();
    EXPECT_LE(stats.peak, 1.0f) << clip->Name();
  }
}

// Every game clip given its length ahead (the one-shots) has that length once made: a headless
// run plays them without making them, so a wrong length would end its voices early or late.
TEST(GameClipsTest, OneShotsAreMadeAsLongAsTheyWereSaidToBe) {
  ClipLibrary library;
  GameClips::AddRecipesTo(library);
  int known = 0;
  for (const ClipPtr& clip : library.All()) {
    // The length must be read before IsPrepared is asked. Reading an unknown length makes the
    // clip, and that is how the check below tells the two kinds apart.
    const int frames = clip->FrameCount();
    const int rate = clip->SampleRate();
    if (clip->IsPrepared())
      continue;  // its length was not known: reading it made the clip
    ++known;
    EXPECT_FALSE(clip->Loopable()) << clip->Name();
    clip->Prepare();
    // One sample per frame, so the sample count can be compared directly with the length given
    // ahead.
    EXPECT_EQ(int(clip->Samples().size()), frames) << clip->Name();
    EXPECT_EQ(clip->SampleRate(), rate) << clip->Name();
  }
  // Guards against the skip above: a one-shot that lost its given length would pass unnoticed. Of
  // the 31 names, 8 are loops, which leaves 23.
  EXPECT_GE(known, 23) << "every one-shot";
}

TEST(GameClipsTest, SynthesisIsDeterministicWhateverTheThreadCount) {
  ClipLibrary serial, parallel;
  GameClips::AddRecipesTo(serial);
  GameClips::AddRecipesTo(parallel);
  // One thread against eight, each on its own library, so neither run can reuse samples the other
  // made.
  serial.PrepareAll(1);
  parallel.PrepareAll(8);
  ASSERT_EQ(serial.All().size(), parallel.All().size());
  // Clips are paired by index, so the order of the library must not depend on the threads either.
  for (size_t i = 0; i < serial.All().size(); ++i) {
    const AudioClip& a = *serial.All()[i];
    const AudioClip& b = *parallel.All()[i];
    EXPECT_EQ(a.Name(), b.Name());
    EXPECT_EQ(a.SampleRate(), b.SampleRate());
    // Compared inside EXPECT_TRUE so that a failure names the clip instead of printing sample
    // values.
    EXPECT_TRUE(a.Samples() == b.Samples()) << a.Name();
  }
}

TEST(GameClipsTest, LengthsSuitWhatEachClipIsFor) {
  struct Case {
    const char* name;
    double minSeconds, maxSeconds;
    bool loopable;
  };
  const Case cases[] = {
      {n::kWinJingle, 1.0, 3.0, false},  {n::kExplosion, 0.8, 3.0, false},
      {n::kCarEngine, 0.5, 2.0, true},   {n::kSkid, 0.5, 2.0, true},
      {n::kBombFuse, 0.5, 3.0, true},    {n::kCrowdLoop, 2.0, 8.0, true},
      {n::kMusicMenu, 8.0, 16.0, true},  {n::kMusicRace, 8.0, 16.0, true},
      {n::kMusicParty, 8.0, 16.0, true}, {n::kMusicTension, 8.0, 16.0, true},
  };
  // The limits are inclusive and in seconds. The loop flag is checked as well, since a loop marked
  // as a one-shot would fall silent after one pass.
  for (const Case& c : cases) {
    const ClipPtr clip = GameClips::Get(c.name);
    ASSERT_NE(clip, nullptr) << c.name;
    EXPECT_GE(clip->Length(), c.minSeconds) << c.name;
    EXPECT_LE(clip->Length(), c.maxSeconds) << c.name;
    EXPECT_EQ(clip->Loopable(), c.loopable) << c.name;
  }
}

TEST(GameClipsTest, HornsAndLandingsAreDistinct) {
  const std::set<std::string> variants[] = {{n::kCarHorn1, n::kCarHorn2, n::kCarHorn3},
                                            {n::kLandSoft, n::kLandHeavy, n::kLandLight},
                                            {n::kWheelBump1, n::kWheelBump2}};
  for (const auto& group : variants) {
    // A set of whole sample vectors: identical sounds collapse into one entry, so three horns with
    // two alike would give 2 instead of 3.
    std::set<std::vector<int16_t>> samples;
    for (const std::string& name : group) {
      samples.insert(GameClips::Get(name)->Samples());
    }
    EXPECT_EQ(samples.size(), group.size());
  }
}

}  // namespace
}  // namespace sg
