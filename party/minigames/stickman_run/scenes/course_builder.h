#pragma once

#include <array>

#include "platform/math/vec.h"

namespace sg {

class GameObject;
struct CourseData;

namespace run_scene {

// The course's numbers every other part of the scene lines up with.
struct CourseLayout {
  static constexpr float kStartPlatformTop = -1.0f;
  static constexpr float kRunnerSpacing = 0.8f;  // between start spots, along x
  static constexpr float kFirstSpotX = 0;
  static constexpr float kEndWallPastFinish = 14;
  static float HalfHeight(const CourseData& course);
};

struct BuiltCourse {
  GameObject* root = nullptr;
  GameObject* startLaval = nullptr;  // the start platform, hidden when the race starts
};

// Builds the corridor of `course`: floor and ceiling with their pits ("Ground"), blocks
// ("Box"), spikes ("Track1"), saws ("Finish", spinning), pads ("SpeedUp"), ledges ("Ground3"),
// the finish line ("FinishLine"), a wall behind it and the start platform.
BuiltCourse BuildCourse(const CourseData& course);

}  // namespace run_scene
}  // namespace sg
