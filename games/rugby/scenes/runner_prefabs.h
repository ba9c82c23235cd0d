#pragma once

#include "platform/core/prefab.h"

namespace sg::rugby_scene {

// The templates the match manager clones: the player's runner, the bots of each side, the ball.
// `autopilot` puts the player's runner on the bots' logic.
Prefab PlayerPrefab(bool autopilot, float fieldHalfLength, float fieldHalfWidth);
Prefab BotPrefab(bool teamA);
Prefab BallPrefab();
// A figure standing on the menu (its name, colour and clip), and the ball beside them.
GameObject* MenuFigure(const char* name, bool blue, const char* clip, Vec3 at, float yaw);
GameObject* MenuBall(Vec3 at);

}  // namespace sg::rugby_scene
