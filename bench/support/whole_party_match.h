#pragma once

// One whole party match headless, from its scene's start to its end, with its cost split into
// the frames' wall time and the physics libraries' own share (Box2D's step; Bullet's step and
// queries): what every mini-game's benchmark measures.
#include <box2d/box2d.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <utility>

#include "app/build_list/build_list.h"
#include "party/framework/party_match.h"
#include "platform/core/game_object.h"
#include "platform/engine/engine.h"
#include "platform/physics2d/physics2d_world.h"
#include "platform/physics3d/physics_world.h"
#include "platform/prefs/pref_store.h"

namespace sg::bench {

struct WholeMatch {
  std::string scene;
  uint64_t seed = 1;
  int players = 1;            // humans, all under the autopilot; bots fill the other colours
  bool inTournament = false;  // every place is scored
  double timeLimit = 300;     // simulated seconds, in case a match never ends
};

struct MatchCost {
  double simulated = 0;   // seconds
  double wall = 0;        // seconds spent in frames
  double box2d = 0;       // seconds inside Box2D's step
  double bullet = 0;      // seconds inside Bullet (steps and queries)
  double bulletStep = 0;  // the part of `bullet` spent stepping
  int steps = 0;
  int winner = -1;                // the last winning slot, or -1 for a draw
  std::array<bool, 4> winners{};  // every winning slot (several share a win in some games)
};

inline MatchCost RunWholeMatch(const WholeMatch& run) {
  constexpr double kFrame = 1.0 / 60.0;
  EngineConfig config;
  config.seed = run.seed;
  config.scenes = AppBuildList();
  Engine engine(std::move(config));
  engine.autopilot = true;
  PlayerPrefs::SetInt("PlayerNumers", run.players);
  if (run.inTournament)
    PlayerPrefs::SetInt("IsCups", 1);
  engine.LoadSceneNow(engine.BuildIndexOf(run.scene));
  engine.RunFrame(0);
  auto* match = GameObject::Find("Main Camera")->GetComponent<PartyMatch>();
  Physics2DWorld& physics = engine.System<Physics2DWorld>();
  physics3d::PhysicsWorld& physics3d = engine.System<physics3d::PhysicsWorld>();
  physics3d.ResetStats();

  MatchCost cost;
  while (!match->IsGameOver && cost.simulated < run.timeLimit) {
    const double fixedBefore = engine.time().fixedTime;
    const auto start = std::chrono::steady_clock::now();
    engine.RunFrame(kFrame);
    cost.wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    cost.simulated += kFrame;
    if (engine.time().fixedTime > fixedBefore) {
      cost.box2d += physics.world().GetProfile().step / 1000.0;
      ++cost.steps;
    }
  }
  cost.bullet = physics3d.stats().bulletSeconds;
  cost.bulletStep = physics3d.stats().stepSeconds;
  for (int slot = 0; slot < 4; ++slot) {
    cost.winners[size_t(slot)] = match->result().winners[size_t(slot)];
    if (match->result().winners[size_t(slot)])
      cost.winner = slot;
  }
  return cost;
}

}  // namespace sg::bench
