/*
 * Runs the app one frame at a time and ties its parts together. The constructor publishes the
 * engine's members as the current world, clocks, store and so on, and the destructor withdraws
 * them once everything is torn down. RunFrame moves the clocks and then takes the phases in a
 * fixed order, with RunFixedSteps working off game time in equal slices. A scene asked for during
 * a frame waits in pendingScene_ until the frame's end, when LoadSceneNow swaps the objects.
 */
#include "platform/engine/engine.h"

#include <algorithm>
#include <cmath>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/log/check.h"
#include "platform/log/log.h"

namespace sg {

namespace {
Engine* g_current = nullptr;
// A long stall (a debugger, a slow screenshot) must not make the game jump or the physics spiral.
constexpr double kMaxFrameSeconds = 0.25;
constexpr int kMaxFixedStepsPerFrame = 8;
}  // namespace

Engine& Engine::Current() {
  SG_CHECK(g_current != nullptr, "no engine is running");
  return *g_current;
}
Engine* Engine::CurrentOrNull() {
  return g_current;
}

Engine::Engine(EngineConfig config)
    : prefs_(std::move(config.prefs)),
      host_(std::move(config.host)),
      random_(config.seed),
      scenes_(std::move(config.scenes)) {
  SG_CHECK(g_current == nullptr, "only one engine may run at a time");
  g_current = this;
  World::SetCurrent(&world_);
  SystemRegistry::SetCurrent(&systems_);
  Scheduler::SetCurrent(&scheduler_);
  Time::Bind(&time_);
  Random::Bind(&random_);
  PlayerPrefs::Bind(&prefs_);
  Input::Bind(&input_);
  HostBridge::SetCurrent(&host_);
  Screen::Bind(&screen_);
  SceneLoader::SetCurrent(this);
  // A component that goes away takes its delayed calls and routines with it; one that is merely
  // deactivated loses its routines but keeps its delayed calls.
  world_.onComponentGone = [this](Component& c) {
    scheduler_.CancelInvokes(c);
    scheduler_.StopRoutines(c);
  };
  world_.onComponentDeactivated = [this](Component& c) { scheduler_.StopRoutines(c); };
}

Engine::~Engine() {
  // The order matters: systems hear of the shutdown while objects still exist, and objects go
  // while the scheduler is alive, since their removal calls back into it through onComponentGone.
  // The bindings are withdrawn last.
  ForEachSystem([](EngineSystem& s) { s.BeforeShutdown(); });
  world_.DestroyAll();
  world_.ReleaseGraveyard();
  scheduler_.Clear();
  systems_.Clear();
  prefs_.Flush();
  World::SetCurrent(nullptr);
  SystemRegistry::SetCurrent(nullptr);
  Scheduler::SetCurrent(nullptr);
  Time::Bind(nullptr);
  Random::Bind(nullptr);
  PlayerPrefs::Bind(nullptr);
  Input::Bind(nullptr);
  HostBridge::SetCurrent(nullptr);
  Screen::Bind(nullptr);
  SceneLoader::SetCurrent(nullptr);
  g_current = nullptr;
}

int Engine::BuildIndexOf(std::string_view name) const {
  for (size_t i = 0; i < scenes_.size(); ++i) {
    if (scenes_[i].name == name)
      return int(i);
  }
  return -1;
}

const std::string& Engine::activeSceneName() const {
  static const std::string kNone;
  return activeScene_ >= 0 ? scenes_[size_t(activeScene_)].name : kNone;
}

// Only notes the index, so the running frame keeps its scene. Of several requests in one frame the
// last valid one wins.
void Engine::RequestLoad(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= int(scenes_.size())) {
    Log::Info("scene " + std::to_string(buildIndex) + " is not in the build list");
    return;
  }
  pendingScene_ = buildIndex;
}

void Engine::LoadSceneNow(int buildIndex) {
  SG_CHECK(buildIndex >= 0 && buildIndex < int(scenes_.size()), "scene index out of range");
  // Cleared before the build, so a load requested by the scene's own build stays pending.
  pendingScene_ = -1;
  ForEachSystem([](EngineSystem& s) { s.BeforeSceneUnload(); });
  world_.DestroyAllButKept();
  world_.ReleaseGraveyard();
  activeScene_ = buildIndex;
  const SceneDefinition& scene = scenes_[size_t(buildIndex)];
  if (onSceneActivated)
    onSceneActivated(scene.name, buildIndex);
  world_.BeginBatch();
  if (scene.build)
    scene.build();
  world_.EndBatch();
  ForEachSystem([](EngineSystem& s) { s.AfterSceneLoad(); });
}

void Engine::RunFixedSteps() {
  fixedAccumulator_ += time_.deltaTime;
  int steps = 0;
  // The small slack lets a step run when rounding leaves the sum just short of it.
  while (fixedAccumulator_ + 1e-9 >= time_.fixedDeltaTime && steps < kMaxFixedStepsPerFrame) {
    fixedAccumulator_ -= time_.fixedDeltaTime;
    ++steps;
    time_.inFixedStep = true;
    time_.fixedTime += time_.fixedDeltaTime;
    world_.RunPhase(World::Phase::kFixedUpdate);
    const float dt = time_.fixedDeltaTime;
    ForEachSystem([dt](EngineSystem& s) { s.FixedStep(dt); });
    scheduler_.RunAfterFixedStep();
    time_.inFixedStep = false;
    world_.RunPendingStarts();
  }
  // At normal speed a stall capped at 0.25 s asks for 12 steps of 0.02 s; 8 run and the rest is
  // dropped, so no debt is carried into later frames.
  if (steps == kMaxFixedStepsPerFrame)
    fixedAccumulator_ = 0;
}

void Engine::RunFrame(double realDeltaSeconds) {
  // The first frame has no earlier one to measure from, so it moves no time.
  const double realDelta = firstFrame_ ? 0.0 : std::max(0.0, realDeltaSeconds);
  firstFrame_ = false;
  const double gameDelta = std::min(realDelta, kMaxFrameSeconds) * time_.timeScale;
  // Only real time takes the whole delta. After a 2 s stall at time scale 0.5, realtime moves 2 s,
  // unscaledTime 0.25 s and time 0.125 s.
  time_.realtime += realDelta;
  time_.unscaledTime += std::min(realDelta, kMaxFrameSeconds);
  time_.unscaledDeltaTime = float(std::min(realDelta, kMaxFrameSeconds));
  time_.deltaTime = float(gameDelta);
  time_.time += gameDelta;
  time_.frameCount++;
  scheduler_.SetClocks(time_.time, time_.realtime, time_.frameCount);

  host_.Tick(time_.realtime);
  host_.DeliverPending();
  input_.BeginFrame();
  ForEachSystem([](EngineSystem& s) { s.BeforeUpdate(); });

  world_.RunPendingStarts();
  RunFixedSteps();
  world_.RunPendingStarts();
  world_.RunPhase(World::Phase::kUpdate);
  scheduler_.SetClocks(time_.time, time_.realtime, time_.frameCount);
  scheduler_.RunDue();
  world_.RunPhase(World::Phase::kLateUpdate);
  ForEachSystem([](EngineSystem& s) { s.AfterLateUpdate(); });
  ForEachSystem([](EngineSystem& s) { s.Render(); });
  scheduler_.RunEndOfFrame();

  world_.ProcessDestroys(time_.time);
  if (pendingScene_ >= 0)
    LoadSceneNow(pendingScene_);
  world_.ReleaseGraveyard();
  prefs_.Commit();
  input_.EndFrame();
}

// An engine's first frame moves no time, so a run that starts with it needs one more: 1 s in
// frames of 0.25 s takes five.
void Engine::RunFor(double seconds, double frameSeconds) {
  const double end = time_.realtime + seconds;
  while (!quitRequested && time_.realtime + 1e-9 < end)
    RunFrame(frameSeconds);
}

}  // namespace sg
