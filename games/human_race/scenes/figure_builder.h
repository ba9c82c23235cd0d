#pragma once

#include "platform/core/game_object.h"
#include "platform/core/prefab.h"
#include "platform/graphics/material.h"

namespace sg::human_scene {

// The parts of a runner figure, each with its own renderer so that a colour reaches all three.
struct FigureParts {
  GameObject* body = nullptr;
  GameObject* clothing = nullptr;
  GameObject* hair = nullptr;
};

// A figure about one unit tall centred on `parent`'s origin and facing its +z, under a child
// "Figure" that carries the animator.
FigureParts BuildFigure(GameObject& parent, const MaterialPtr& material);

// What a level clones: the death explosion, the speed-boost trail, the dancing figures beside
// the winner and the winner's confetti.
Prefab DeathExplosionPrefab();
Prefab TrailPrefab();
Prefab DancerPrefab();
Prefab WonEffectPrefab();

}  // namespace sg::human_scene
