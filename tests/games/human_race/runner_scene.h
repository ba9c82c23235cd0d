#pragma once

#include "games/human_race/character_movement.h"
#include "platform/core/game_object.h"
#include "platform/physics3d/box_collider.h"
#include "platform/physics3d/character_controller.h"

namespace sg::testing {

// A floor from x = -20 to 20 with its top at y = 0, a wall whose left face is at x = kWallX, and
// one runner standing on the floor at `x`, facing right, with the level's tuning.
struct RunnerScene {
  static constexpr float kWallX = 10;
  CharacterMovement* runner = nullptr;

  static GameObject* Block(const char* name, Vec3 center, Vec3 size) {
    GameObject* go = GameObject::Create(name);
    go->transform().SetPosition(center);
    go->AddComponent<BoxCollider>()->SetSize(size);
    return go;
  }

  explicit RunnerScene(float x = 0, bool withWall = true) {
    Block("Floor", {0, -0.5f, 0}, {40, 1, 3});
    if (withWall)
      Block("Wall", {kWallX + 0.5f, 10, 0}, {1, 20, 3});
    GameObject* go = GameObject::Create("Runner");
    go->transform().SetPosition({x, 0.6f, 0});
    auto* controller = go->AddComponent<CharacterController>();
    controller->SetHeight(1);
    controller->SetRadius(0.3f);
    runner = go->AddComponent<CharacterMovement>();
    runner->moveSpeed = 5;
    runner->jumpForce = 18.5f;
    runner->gravityMultiplyier = 0.1f;
  }
};

}  // namespace sg::testing
