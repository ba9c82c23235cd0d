#pragma once

#include <array>

namespace sg {

class GameObject;
struct PitchData;

namespace soccer_scene {

struct BuiltPitch {
  GameObject* root = nullptr;
  // The "Finish" a team's footballers dribble at: [0] red attacks the blue goal, [1] blue
  // attacks the red goal.
  std::array<GameObject*, 2> attack{};
  GameObject* boundaryHolder = nullptr;  // the box bots keep their targets in
};

// The pitch: grass and markings, the boards (solid), the two goals with their mouths
// ("RedTeam" on the left, "BlueTeam" on the right, triggers) and the "Finish" lines on them.
BuiltPitch BuildPitch(const PitchData& pitch);

}  // namespace soccer_scene
}  // namespace sg
