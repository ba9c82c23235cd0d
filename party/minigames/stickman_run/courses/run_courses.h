#pragma once

#include <vector>

#include "party/minigames/stickman_run/courses/course_data.h"

namespace sg {

// The four courses, in menu order: "SampleScene", "RunMap2", "RunMap3", "RunMap4", each harder
// than the one before.
const std::vector<CourseData>& RunCourses();

}  // namespace sg
