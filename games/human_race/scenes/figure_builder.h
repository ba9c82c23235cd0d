#pragma once

#include "platform/core/game_object.h"
#include "platform/core/prefab.h"
#include "platform/graphics/material.h"

namespace sg {
class Animator;
}

namespace sg::human_scene {

// The parts of a runner figure, each with its own renderer so that a colour reaches all three.
struct RunnerFigure {
  GameObject* body = nullptr;
  GameObject* clothing = nullptr;
  GameObject* hair = nullptr;
  Animator* animator = nullptr;
};

// The shared figure (common/figure), one unit tall, centred on `parent`'s origin (a runner's
// capsule) and facing its +z, wearing `material` on every mesh, under a child "Figure" whose
// animator plays the runner's states (runner_animations.h).
RunnerFigure BuildFigure(GameObject& parent, const MaterialPtr& material);

// What a level clones: the death explosion, the speed-boost trail, the dancing figures beside
// the winner and the winner's confetti.
Prefab DeathExplosionPrefab();
Prefab TrailPrefab();
Prefab DancerPrefab();
Prefab WonEffectPrefab();

}  // namespace sg::human_scene
