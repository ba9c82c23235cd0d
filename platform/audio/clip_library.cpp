/*
 * Keeps clips under unique names and can make their samples ahead of use on several threads.
 * AddRecipe wraps a synthesizer function in a clip that is not made yet and hands it to Add.
 * PrepareAll and PrepareInBackground both collect the unmade clips for PrepareClips; the first
 * waits for the work, the second leaves it to a thread that the destructor joins.
 */
#include "platform/audio/clip_library.h"

#include <algorithm>
#include <atomic>
#include <optional>
#include <thread>
#include <utility>

#include "platform/audio/clips/clip_names.h"
#include "platform/audio/clips/clip_recipes.h"

namespace sg {

namespace {

// A row that leaves seconds at 0, as the looping scroll does, gives a clip whose length is known
// only once it is made.
struct BuiltInClip {
  const char* name;
  synth::SampleBuffer (*make)();
  bool loopable;
  double seconds = 0;  // a one-shot's length, known before it is made
};

namespace n = clip_names;
namespace r = clip_recipes;

constexpr BuiltInClip kInterfaceClips[] = {
    {n::kButtonClick, &r::ButtonClick, false, 0.05},
    {n::kBackClick, &r::BackClick, false, 0.075},
    {n::kPanelOpen, &r::PanelOpen, false, 0.36},
    {n::kLock, &r::Lock, false, 0.3},
    {n::kUnlock, &r::Unlock, false, 0.7},
    {n::kCoin, &r::Coin, false, 0.45},
    {n::kCountdownReady, &r::CountdownReady, false, 0.25},
    {n::kCountdownGo, &r::CountdownGo, false, 0.62},
    {n::kTimerWarning, &r::TimerWarning, false, 0.3},
    {n::kCaseScroll, &r::CaseScroll, true},
    {n::kCaseOpen, &r::CaseOpen, false, 0.5},
};

// Threads draw indexes from a shared atomic counter until it passes the end, so each clip goes to
// one thread and a slow clip does not hold up the others. Returns once all the clips are made.
void PrepareClips(const std::vector<ClipPtr>& clips, int threads) {
  constexpr int kMaxThreads = 8;
  if (threads <= 0) {
    threads = static_cast<int>(std::thread::hardware_concurrency());
  }
  // hardware_concurrency may report 0 when the core count is unknown; the clamp turns that into
  // one thread.
  threads = std::clamp(threads, 1, kMaxThreads);
  // Each clip is made once and independently of the others, so the result does not depend on
  // which thread made what.
  const int count = static_cast<int>(clips.size());
  std::atomic<int> next{0};
  auto work = [&clips, &next, count] {
    for (int i = next++; i < count; i = next++) {
      clips[size_t(i)]->Prepare();
    }
  };
  std::vector<std::thread> helpers;
  // Counts from 1 because the calling thread works too: 8 threads for 3 clips start 2 helpers, and
  // an empty list starts none.
  for (int t = 1; t < std::min(threads, count); ++t) {
    helpers.emplace_back(work);
  }
  work();
  for (std::thread& helper : helpers) {
    helper.join();
  }
}

}  // namespace

ClipLibrary::~ClipLibrary() {
  // Destroying a std::thread that is still joinable ends the program, so each is joined before the
  // vector goes.
  for (std::thread& t : preparing_) {
    if (t.joinable()) {
      t.join();
    }
  }
}

ClipLibrary ClipLibrary::InterfaceClips() {
  ClipLibrary library;
  for (const BuiltInClip& entry : kInterfaceClips) {
    library.AddRecipe(entry.name, entry.make, entry.loopable, entry.seconds);
  }
  return library;
}

ClipLibrary ClipLibrary::Synthesize(int threads) {
  ClipLibrary library = InterfaceClips();
  library.PrepareAll(threads);
  return library;
}

void ClipLibrary::AddRecipe(std::string name, std::function<synth::SampleBuffer()> make,
                            bool loopable, double seconds, int sampleRate) {
  auto recipe = [make = std::move(make)] {
    synth::SampleBuffer buffer = make();
    // Read before the buffer is given up as an rvalue in the next statement.
    const int rate = buffer.SampleRate();
    return AudioClip::Pcm{std::move(buffer).Release(), rate};
  };
  std::optional<AudioClip::Duration> length;
  if (seconds > 0)
    length = AudioClip::Duration{synth::SampleBuffer::FramesFor(seconds, sampleRate), sampleRate};
  Add(std::make_shared<const AudioClip>(std::move(name), AudioClip::Recipe(std::move(recipe)),
                                        loopable, length));
}

void ClipLibrary::PrepareAll(int threads) const {
  std::vector<ClipPtr> pending;
  for (const ClipPtr& clip : clips_) {
    // A clip another thread is making right now still counts as pending; Prepare then waits for
    // it, so it too is finished on return.
    if (!clip->IsPrepared()) {
      pending.push_back(clip);
    }
  }
  PrepareClips(pending, threads);
}

void ClipLibrary::PrepareInBackground() {
  std::vector<ClipPtr> pending;
  for (const ClipPtr& clip : clips_) {
    if (!clip->IsPrepared()) {
      pending.push_back(clip);
    }
  }
  // The thread owns its own list of pointers, so a later Add neither disturbs the list nor frees a
  // clip being made.
  if (!pending.empty()) {
    preparing_.emplace_back([pending = std::move(pending)] { PrepareClips(pending, 0); });
  }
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
  // Replacing in place keeps names unique, so the first match in Find is the only one. A replaced
  // clip lives on while someone still holds it.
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
