#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/engine_system.h"
#include "platform/core/system_registry.h"
#include "platform/core/world.h"
#include "platform/engine/application.h"
#include "platform/host/host_bridge.h"
#include "platform/input/input.h"
#include "platform/math/vec.h"
#include "platform/prefs/pref_store.h"
#include "platform/random/random.h"
#include "platform/scene/scene_loader.h"
#include "platform/screen/screen.h"
#include "platform/time/scheduler.h"
#include "platform/time/time.h"

namespace sg {

struct EngineConfig {
  uint64_t seed = 1;
  std::unique_ptr<PrefBackend> prefs;   // memory when null
  std::unique_ptr<HostActivity> host;   // a recording host when null
  std::vector<SceneDefinition> scenes;  // the build list
};

// The running app: owns the world, the clocks, the scheduler, the store, the host bridge, the
// input state and the engine systems, and runs one frame at a time. One engine is current at a
// time; the static facades (Time, Random, PlayerPrefs, Input, SceneManager...) reach it.
//
// One frame, in order:
//   1. clocks advance; host callbacks are delivered; input edges are computed;
//      systems' BeforeUpdate (user-interface pointer events)
//   2. Start of components that have not started
//   3. fixed steps (0.02 s of game time each): FixedUpdate, systems' FixedStep (physics and
//      contact events), routines waiting for the fixed step; then Start of new components
//   4. Update
//   5. due delayed calls and routines (game clock, then frame waits, then real clock)
//   6. LateUpdate; systems' AfterLateUpdate; systems' Render
//   7. routines waiting for the end of the frame
//   8. deferred destroys; a requested scene load; memory of destroyed objects released;
//      store writes committed in one transaction
class Engine final : public SceneLoader {
 public:
  explicit Engine(EngineConfig config);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static Engine* CurrentOrNull();

  World& world() { return world_; }
  Scheduler& scheduler() { return scheduler_; }
  TimeState& time() { return time_; }
  PrefStore& prefs() { return prefs_; }
  HostBridge& host() { return host_; }
  InputState& input() { return input_; }
  RandomGenerator& random() { return random_; }
  ScreenState& screen() { return screen_; }

  // Engine systems, created on first use and kept for the engine's life.
  SystemRegistry& systems() { return systems_; }
  template <class S>
  S& System() {
    return systems_.Get<S>();
  }
  template <class S>
  S* FindSystem() const {
    return systems_.Find<S>();
  }

  // Scenes.
  const std::vector<SceneDefinition>& buildList() const override { return scenes_; }
  int BuildIndexOf(std::string_view name) const override;
  void RequestLoad(int buildIndex) override;
  // Loads at once (app start, tests); normal game code uses SceneManager::LoadScene.
  void LoadSceneNow(int buildIndex);
  int activeSceneIndex() const override { return activeScene_; }
  const std::string& activeSceneName() const override;
  std::function<void(const std::string& name, int index)> onSceneActivated;

  void RunFrame(double realDeltaSeconds);
  // Runs frames of `frameSeconds` until `seconds` of real time have passed or a quit request.
  void RunFor(double seconds, double frameSeconds = 1.0 / 60.0);

  int targetFrameRate = 60;
  bool quitRequested = false;
  bool autopilot = false;  // human participants are driven by the games' bot logic
  // Receives the addresses Application::OpenURL lets through. The driver installs the desktop
  // opener (platform/driver/url_opener.h), or a log line in headless runs; unset, nothing opens.
  std::function<void(std::string_view url)> urlOpener;

 private:
  void RunFixedSteps();
  void ForEachSystem(const std::function<void(EngineSystem&)>& call) { systems_.ForEach(call); }

  World world_;
  Scheduler scheduler_;
  TimeState time_;
  PrefStore prefs_;
  HostBridge host_;
  InputState input_;
  RandomGenerator random_;
  ScreenState screen_;
  std::vector<SceneDefinition> scenes_;
  SystemRegistry systems_;
  int activeScene_ = -1;
  int pendingScene_ = -1;
  double fixedAccumulator_ = 0;
  bool firstFrame_ = true;
};

}  // namespace sg
