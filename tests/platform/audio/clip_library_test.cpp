/*
 * Checks the library of synthesized interface clips, then the statistics that judge a clip's
 * samples. A clip may be stored as a recipe, which runs when its samples are first needed, or when
 * its length is needed and was not given ahead. Many checks here therefore depend on order, since
 * merely reading a clip can make it. Recipe counters and IsPrepared show whether that has
 * happened. The finished clips must be the same whether they were made serially, by the default
 * synthesis, on demand or in the background.
 */
#include "platform/audio/clip_library.h"

#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "audio_test_clips.h"
#include "platform/audio/clip_stats.h"
#include "platform/audio/clips/clip_names.h"
#include "platform/audio/silent_audio_device.h"

namespace sg {
namespace {

namespace n = clip_names;

// Built once: every test here reads the same library.
const ClipLibrary& Library() {
  static const ClipLibrary library = ClipLibrary::Synthesize();
  return library;
}

TEST(ClipLibraryTest, EveryInterfaceClipIsThere) {
  const char* names[] = {
      n::kButtonClick,    n::kBackClick,   n::kPanelOpen,    n::kLock,       n::kUnlock,   n::kCoin,
      n::kCountdownReady, n::kCountdownGo, n::kTimerWarning, n::kCaseScroll, n::kCaseOpen,
  };
  // The set drops repeated names, so its size matches the array's only if the ids differ.
  // Comparing the array with All() then makes a clip that was added to the library but not listed
  // here fail.
  std::set<std::string> seen;
  for (const char* name : names) {
    const ClipPtr clip = Library().Find(name);
    ASSERT_NE(clip, nullptr) << name;
    EXPECT_EQ(clip->Name(), name);
    EXPECT_GT(clip->FrameCount(), 0) << name;
    seen.insert(name);
  }
  EXPECT_EQ(seen.size(), std::size(names)) << "ids are unique";
  EXPECT_EQ(Library().All().size(), std::size(names)) << "every clip has a named id";
}

TEST(ClipLibraryTest, UnknownNamesFindNothing) {
  // Lookup is exact: another letter case or a trailing space finds nothing.
  for (const char* name : {"", "BUTTON_CLICK", "button_click ", "no_such_clip"}) {
    EXPECT_EQ(Library().Find(name), nullptr) << '"' << name << '"';
  }
  EXPECT_EQ(ClipLibrary().Find(n::kCoin), nullptr);
}

TEST(ClipLibraryTest, SynthesisIsDeterministicWhateverTheThreadCount) {
  // Made with a thread count of 1 and compared by index, so the order of the clips must not depend
  // on the threads either.
  const ClipLibrary serial = ClipLibrary::Synthesize(1);
  const ClipLibrary& parallel = Library();
  ASSERT_EQ(serial.All().size(), parallel.All().size());
  for (size_t i = 0; i < serial.All().size(); ++i) {
    const AudioClip& a = *serial.All()[i];
    const AudioClip& b = *parallel.All()[i];
    EXPECT_EQ(a.Name(), b.Name());
    EXPECT_EQ(a.SampleRate(), b.SampleRate());
    EXPECT_TRUE(a.Samples() == b.Samples()) << a.Name();
  }
}

TEST(ClipLibraryTest, EveryClipIsCleanAndClickFree) {
  for (const ClipPtr& clip : Library().All()) {
    const ClipStats stats = MeasureClip(*clip);
    // DescribeProblems returns an empty text for a clip without faults.
    EXPECT_EQ(DescribeProblems(*clip, stats), "") << clip->Name();
    EXPECT_LE(stats.peak, 1.0f) << clip->Name();
  }
}

TEST(ClipLibraryTest, LengthsSuitWhatEachClipIsFor) {
  struct Case {
    const char* name;
    double minSeconds, maxSeconds;
    bool loopable;
  };
  const Case cases[] = {
      {n::kButtonClick, 0.02, 0.15, false},
      {n::kCountdownGo, 0.2, 1.0, false},
      {n::kCaseScroll, 0.2, 2.0, true},
      {n::kCaseOpen, 0.1, 1.0, false},
  };
  for (const Case& c : cases) {
    const ClipPtr clip = Library().Find(c.name);
    ASSERT_NE(clip, nullptr) << c.name;
    EXPECT_GE(clip->Length(), c.minSeconds) << c.name;
    EXPECT_LE(clip->Length(), c.maxSeconds) << c.name;
    EXPECT_EQ(clip->Loopable(), c.loopable) << c.name;
  }
}

TEST(ClipLibraryTest, RecipesRunOnlyWhenAClipIsFirstNeededAndOnlyOnce) {
  // Atomic because the recipe runs on whichever reader thread asks first.
  std::atomic<int> runs{0};
  ClipLibrary library;
  library.AddRecipe(
      "lazy",
      [&runs] {
        ++runs;
        // 0.01 s at 44100 frames a second is the 441 frames the readers expect below.
        synth::SampleBuffer buffer(0.01);
        buffer[0] = 0.5f;
        return buffer;
      },
      false);
  const ClipPtr clip = library.Find("lazy");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(runs, 0) << "a lookup makes nothing";
  EXPECT_FALSE(clip->IsPrepared());
  EXPECT_EQ(clip->Name(), "lazy");
  EXPECT_FALSE(clip->Loopable());

  // Threads asking at once share one run.
  std::vector<std::thread> readers;
  // No length was given with the recipe, so FrameCount has to make the clip, and the four readers
  // compete to do so.
  for (int i = 0; i < 4; ++i)
    readers.emplace_back([&clip] { EXPECT_EQ(clip->FrameCount(), 441); });
  for (std::thread& t : readers)
    t.join();
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(clip->IsPrepared());
  // Samples are stored in 16 bits, hence a tolerance of one step instead of equality.
  EXPECT_NEAR(clip->Sample(0), 0.5f, AudioClip::kFromPcm16);
  library.PrepareAll();
  EXPECT_EQ(runs, 1);
}

// A one-shot whose length is given plays out on a silent device, ending on the frame its length
// says, without its recipe running; made later, it has that length. A recipe that disagrees
// with the length it was given is cut (or padded) to it, so voices never read past the end.
TEST(ClipLibraryTest, AOneShotOfKnownLengthPlaysWithoutBeingMade) {
  std::atomic<int> runs{0};
  const auto make = [&runs](double seconds) {
    return [&runs, seconds] {
      ++runs;
      synth::SampleBuffer buffer(seconds);
      buffer[0] = 0.5f;
      return buffer;
    };
  };
  ClipLibrary library;
  // The number after the loop flag is the promised length in seconds. "known" keeps its promise,
  // "wrong" makes only 2205 of 4410 frames, and "crowd" makes 4410 samples where 0.1 s at half the
  // rate allows 2205.
  library.AddRecipe("known", make(0.1), false, 0.1);
  library.AddRecipe("wrong", make(0.05), false, 0.1);
  library.AddRecipe("crowd", make(0.1), false, 0.1, kClipSampleRate / 2);
  const ClipPtr known = library.Find("known");
  SilentAudioDevice device;
  const VoiceId voice = device.Play(known);
  EXPECT_EQ(known->FrameCount(), 4410);
  EXPECT_DOUBLE_EQ(known->Length(), 0.1);
  // Each update covers 44100 / 60 = 735 frames, so 4410 frames last exactly six updates. Rounding
  // may push the end into the seventh, so the test checks after five and after seven but not after
  // six.
  for (int frame = 1; frame <= 5; ++frame) {
    device.Update(1.0 / 60);
    EXPECT_TRUE(device.IsPlaying(voice)) << frame;
  }
  device.Update(1.0 / 60);
  device.Update(1.0 / 60);
  EXPECT_FALSE(device.IsPlaying(voice)) << "0.1 s ran out in the sixth or seventh frame";
  // Playing to the end and reading FrameCount and Length all worked from the promised length
  // alone.
  EXPECT_EQ(runs, 0);
  EXPECT_FALSE(known->IsPrepared());

  EXPECT_EQ(library.Find("crowd")->FrameCount(), 2205);
  // All three recipes are still waiting here, so the count goes from 0 to 3.
  library.PrepareAll();
  EXPECT_EQ(runs, 3);
  EXPECT_EQ(known->Samples().size(), 4410u);
  const ClipPtr wrong = library.Find("wrong");
  EXPECT_EQ(wrong->FrameCount(), 4410);
  EXPECT_EQ(wrong->Samples().size(), 4410u);
  EXPECT_NEAR(wrong->Sample(0), 0.5f, AudioClip::kFromPcm16);
  // The recipe filled frames 0 to 2204, so the last frame lies in the padding and must be silent.
  EXPECT_EQ(wrong->Sample(4409), 0);
  const ClipPtr crowd = library.Find("crowd");
  EXPECT_EQ(crowd->SampleRate(), kClipSampleRate / 2);
  EXPECT_EQ(crowd->Samples().size(), 2205u) << "cut to the length it was given";
}

// Every interface clip given its length ahead has that length once made.
TEST(ClipLibraryTest, InterfaceClipsAreMadeAsLongAsTheyWereSaidToBe) {
  const ClipLibrary library = ClipLibrary::InterfaceClips();
  int known = 0;
  for (const ClipPtr& clip : library.All()) {
    // Must come before the IsPrepared check: asking for the frame count makes a clip of unknown
    // length, and that is how the check tells the two kinds apart.
    const int frames = clip->FrameCount();
    const int rate = clip->SampleRate();
    if (clip->IsPrepared())
      continue;  // its length was not known: reading it made the clip
    ++known;
    // Taken from the shared library, which was synthesized separately, so the promised length is
    // compared with samples this clip did not supply.
    const AudioClip& made = *Library().Find(clip->Name());
    EXPECT_EQ(int(made.Samples().size()), frames) << clip->Name();
    EXPECT_EQ(made.SampleRate(), rate) << clip->Name();
    EXPECT_TRUE(clip->Samples() == made.Samples()) << clip->Name();
  }
  // Guards against a loop that skips everything. Eleven ids are listed in the first test and the
  // case scroll is a loop, which leaves ten.
  EXPECT_GE(known, 10) << "every one-shot";
}

TEST(ClipLibraryTest, BackgroundPreparationMakesTheSameSamples) {
  const ClipLibrary& made = Library();
  ClipLibrary library = ClipLibrary::InterfaceClips();
  // The comparison starts without waiting, so Samples() may be called while a clip is still being
  // made and must return the complete result even then.
  library.PrepareInBackground();
  for (const ClipPtr& clip : library.All()) {
    EXPECT_TRUE(clip->Samples() == made.Find(clip->Name())->Samples()) << clip->Name();
  }
  // A second pass, because by now the samples of every clip have been read and none may still
  // count as unprepared.
  for (const ClipPtr& clip : library.All())
    EXPECT_TRUE(clip->IsPrepared()) << clip->Name();
}

TEST(ClipLibraryTest, AddReplacesAClipOfTheSameName) {
  ClipLibrary library;
  library.Add(std::make_shared<const AudioClip>("x", std::vector<float>{0.1f}));
  // Two frames instead of one, so that the frame count shows which of the two clips was kept.
  library.Add(std::make_shared<const AudioClip>("x", std::vector<float>{0.2f, 0.2f}));
  // A null clip is ignored and does not add an entry.
  library.Add(nullptr);
  ASSERT_EQ(library.All().size(), 1u);
  EXPECT_EQ(library.Find("x")->FrameCount(), 2);
}

TEST(ClipStatsTest, FlagsTheFaultsItIsMeantToCatch) {
  struct Case {
    const char* what;
    ClipPtr clip;
    const char* problems;
  };
  const int n = 4410;
  auto withSamples = [](std::vector<float> s, bool loopable) {
    return std::make_shared<const AudioClip>("c", std::move(s), kClipSampleRate, loopable);
  };
  std::vector<float> nan(n, 0.0f);
  nan[10] = NAN;
  // Gives the clip an audible level, so that the NaN is the only fault left to report.
  nan[100] = 0.5f;
  std::vector<float> loud(n, 0.0f);
  loud[100] = 1.5f;
  const std::vector<float> abrupt = test::SineSamples(n, 10.25, 0.5f);  // ends on a crest
  // The expected text is compared whole, so a row fails if its fault is missed and also if another
  // one is reported beside it. The constant 0.3 is marked loopable: it has no jump at the seam,
  // and only its offset remains.
  const Case cases[] = {
      {"whole periods loop cleanly", test::SineClip(n, 10, 0.5f, true), ""},
      {"a quarter period over clicks", test::SineClip(n, 10.25, 0.5f, true), "loop click"},
      {"one-shot cut off mid-wave", withSamples(abrupt, false), "edge click"},
      {"nan", withSamples(nan, false), "nan"},
      {"over full scale", withSamples(loud, false), "clipping"},
      {"nearly silent", test::SineClip(n, 10, 0.01f, true), "silent"},
      {"offset", withSamples(std::vector<float>(n, 0.3f), true), "dc"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DescribeProblems(*c.clip, MeasureClip(*c.clip)), c.problems) << c.what;
  }
}

// Clips are kept as 16-bit samples: in range they read back within one step, beyond full
// scale they are clamped and a NaN is silence, while the stats still tell the made samples.
TEST(ClipStatsTest, StoredSamplesAreSixteenBitButTheStatsAreOfTheMadeSamples) {
  // The peak of 3 comes from the -3, which is stored as -1, so the statistics must be taken before
  // clamping. The finite values add up to -1.75, which is why "dc" is reported as well.
  const std::vector<float> made = {0.0f, 0.25f, -0.5f, 1.0f, -1.0f, 1.5f, -3.0f, NAN};
  const std::vector<float> stored = {0.0f, 0.25f, -0.5f, 1.0f, -1.0f, 1.0f, -1.0f, 0.0f};
  const AudioClip clip("c", made);
  ASSERT_EQ(clip.FrameCount(), static_cast<int>(made.size()));
  for (int i = 0; i < clip.FrameCount(); ++i)
    EXPECT_NEAR(clip.Sample(i), stored[i], AudioClip::kFromPcm16) << i;
  EXPECT_EQ(clip.Stats().peak, 3.0f);
  EXPECT_EQ(clip.Stats().nonFinite, 1);
  EXPECT_EQ(DescribeProblems(clip, MeasureClip(clip)), "nan, clipping, dc");
}

}  // namespace
}  // namespace sg
