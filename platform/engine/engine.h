#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/core/world.h"
#include "platform/engine/engine_system.h"
#include "platform/engine/screen.h"
#include "platform/host/host_bridge.h"
#include "platform/input/input.h"
#include "platform/math/vec.h"
#include "platform/physics2d/physics2d.h"
#include "platform/physics3d/physics.h"
#include "platform/prefs/pref_store.h"
#include "platform/random/random.h"
#include "platform/scene/scene_manager.h"
#include "platform/time/scheduler.h"
#include "platform/time/time.h"

namespace sg {

struct EngineConfig {
  uint64_t seed = 1;
  std::unique_ptr<PrefBackend> prefs;   // memory when null
  std::unique_ptr<HostActivity> host;   // a recording host when null
  std::vector<SceneDefinition> scenes;  // the build list
};

struct PhysicsSettings {
  Vec3 gravity3D{0, -9.81f, 0};
  Vec2 gravity2D{0, -9.81f};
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
class Engine {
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
  PhysicsSettings& physics() { return physics_; }

  // Engine systems, created on first use and kept for the engine's life.
  template <class S>
  S& System();
  template <class S>
  S* FindSystem() const;

  // Scenes.
  const std::vector<SceneDefinition>& buildList() const { return scenes_; }
  int BuildIndexOf(std::string_view name) const;
  void RequestLoad(int buildIndex);
  // Loads at once (app start, tests); normal game code uses SceneManager::LoadScene.
  void LoadSceneNow(int buildIndex);
  int activeSceneIndex() const { return activeScene_; }
  const std::string& activeSceneName() const;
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
  void ForEachSystem(const std::function<void(EngineSystem&)>& call);

  World world_;
  Scheduler scheduler_;
  TimeState time_;
  PrefStore prefs_;
  HostBridge host_;
  InputState input_;
  RandomGenerator random_;
  ScreenState screen_;
  PhysicsSettings physics_;
  std::vector<SceneDefinition> scenes_;
  std::vector<std::pair<std::type_index, std::unique_ptr<EngineSystem>>> systems_;
  int activeScene_ = -1;
  int pendingScene_ = -1;
  double fixedAccumulator_ = 0;
  bool firstFrame_ = true;
};

template <class S>
S* Engine::FindSystem() const {
  for (const auto& [type, system] : systems_) {
    if (type == std::type_index(typeid(S)))
      return static_cast<S*>(system.get());
  }
  return nullptr;
}

template <class S>
S& Engine::System() {
  if (S* found = FindSystem<S>())
    return *found;
  systems_.emplace_back(std::type_index(typeid(S)), std::make_unique<S>());
  return static_cast<S&>(*systems_.back().second);
}

}  // namespace sg
