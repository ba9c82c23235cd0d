// Whole arena matches ("s1" .. "s6"), headless at 60 frames per second with the player on the
// bots' logic: how many simulated seconds one wall second buys on each arena, and the shares of
// the frame time inside Bullet (its step, and the queries) and Detour (the crowd's steps and
// the wander points' queries). A match is played to its end (the podium, the player out or the
// clock), and the bots that are left play on to the last one standing, as the arena does behind
// the continue panel.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>

#include "bench/support/world_match.h"
#include "games/arena_brawler/arena_brawler_game.h"
#include "games/arena_brawler/global.h"
#include "games/arena_brawler/w_character.h"
#include "platform/core/game_object.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/scene/scene_manager.h"

namespace sg {
namespace {

using bench::WorldMatchCost;

int Standing() {
  int n = 0;
  for (const WCharacter* c : GameObject::FindObjectsOfType<WCharacter>())
    n += c->out() ? 0 : 1;
  return n;
}

WorldMatchCost RunMatch(const std::string& arena, uint64_t seed) {
  EngineConfig config;
  config.seed = seed;
  config.scenes = ArenaBrawlerScenes();
  Engine engine(std::move(config));
  RegisterArenaBrawler();
  engine.autopilot = true;
  engine.LoadSceneNow(engine.BuildIndexOf(arena));
  const auto ended = [&arena] {
    return SceneManager::activeSceneName() != arena ||
           (Global::instance && Global::instance->ended() && Standing() <= 1);
  };
  return bench::PlayWorldMatch(engine, ended, Global::kMatchLimit + 1);
}

void BM_ArenaMatch(benchmark::State& state) {
  Log::SetStderr(false);
  const std::string arena = "s" + std::to_string(state.range(0));
  WorldMatchCost total;
  uint64_t seed = 1;
  for (auto _ : state) {
    const WorldMatchCost cost = RunMatch(arena, seed++);
    state.SetIterationTime(cost.wall);
    total += cost;
  }
  bench::ReportWorldMatches(state, total, int(state.iterations()));
}
BENCHMARK(BM_ArenaMatch)
    ->ArgName("arena")
    ->DenseRange(1, 6)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sg
