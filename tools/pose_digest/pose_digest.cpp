// Plays every Human race level headless with every runner on the bots' logic and prints, per
// level, a digest of every runner's position and every animated figure part's pose (local
// position, rotation and scale, world position and rotation), bit for bit, every frame. Two
// builds that print the same lines moved every runner and every part the same way.
//   pose_digest [first_level [last_level]]
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "games/human_race/character_movement.h"
#include "games/human_race/human_race_game.h"
#include "games/human_race/place_manager.h"
#include "platform/core/game_object.h"
#include "platform/engine/engine.h"
#include "platform/graphics/animator.h"
#include "platform/log/log.h"

namespace sg {
namespace {

struct Digest {
  uint64_t hash = 1469598103934665603ull;

  void Add(const void* data, size_t bytes) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < bytes; ++i) {
      hash ^= p[i];
      hash *= 1099511628211ull;
    }
  }
  void Add(float f) {
    uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    Add(&bits, sizeof bits);
  }
  void Add(Vec3 v) {
    Add(v.x);
    Add(v.y);
    Add(v.z);
  }
  void Add(Quat q) {
    Add(q.x);
    Add(q.y);
    Add(q.z);
    Add(q.w);
  }
};

void AddSubtree(Digest& d, const Transform& t) {
  d.Add(t.localPosition());
  d.Add(t.localRotation());
  d.Add(t.localScale());
  d.Add(t.position());
  d.Add(t.rotation());
  for (int i = 0; i < t.childCount(); ++i)
    AddSubtree(d, *t.GetChild(i));
}

void RunLevel(int level) {
  EngineConfig config;
  config.scenes = HumanRaceScenes();
  Engine engine(std::move(config));
  engine.autopilot = true;
  engine.LoadSceneNow(engine.BuildIndexOf("lvl " + std::to_string(level)));
  Digest runners;
  Digest poses;
  int frames = 0;
  int framesAfterWin = 0;
  while (framesAfterWin < 300 && engine.time().time < 300) {
    engine.RunFrame(1.0 / 60.0);
    ++frames;
    for (CharacterMovement* runner : GameObject::FindObjectsOfType<CharacterMovement>(true))
      runners.Add(runner->transform().position());
    for (Animator* animator : GameObject::FindObjectsOfType<Animator>(true))
      AddSubtree(poses, animator->transform());
    if (PlaceManager::instance && PlaceManager::instance->winnerFound())
      ++framesAfterWin;
  }
  std::printf("lvl %d frames %d runners %016llx poses %016llx\n", level, frames,
              static_cast<unsigned long long>(runners.hash),
              static_cast<unsigned long long>(poses.hash));
  std::fflush(stdout);
}

}  // namespace
}  // namespace sg

int main(int argc, char** argv) {
  sg::Log::SetStderr(false);
  const int first = argc > 1 ? std::atoi(argv[1]) : 1;
  const int last = argc > 2 ? std::atoi(argv[2]) : (argc > 1 ? first : 10);
  for (int level = first; level <= last; ++level)
    sg::RunLevel(level);
  return 0;
}
