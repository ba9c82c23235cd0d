#pragma once

#include <array>

namespace sg {

class BackgroundScroll;
struct CourseData;

namespace run_scene {

// The two background layers behind the corridor: [0] far hills and clouds, [1] near hills.
// They stand still until the camera starts; the race then moves them a little slower than the
// camera.
std::array<BackgroundScroll*, 2> BuildBackdrop(const CourseData& course);

}  // namespace run_scene
}  // namespace sg
