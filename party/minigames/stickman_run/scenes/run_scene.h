#pragma once

namespace sg {

struct CourseData;

// Builds a stickman run scene for `course`: "Main Camera" (host bridge, ads, the match and the
// RunGameController, an orthographic side view), the background layers, the course, the four
// runners (inactive until the match enables them) on the start platform, the players' corner
// buttons, the course title, the start banner, the result screen and the music.
void BuildRunScene(const CourseData& course);

}  // namespace sg
