/*
 * Fills in the stickman run's catalogue row and registers it, with one map for each course.
 */
#include "party/minigames/stickman_run/stickman_run_registration.h"

#include "party/minigames/stickman_run/courses/run_courses.h"
#include "party/minigames/stickman_run/scenes/run_scene.h"
#include "platform/math/color.h"

namespace sg {

MiniGameInfo StickmanRunRow() {
  MiniGameInfo row;
  row.id = MiniGame::kStickmanRun;
  row.chinese = "火柴人跑酷";
  row.english = "Stickman Run";
  row.kind = MatchKind::kFinishingOrder;
  row.table = TableKind::kFourColours;
  row.icon = "StickmanRun";
  row.color = party_colors::kBlue;
  row.tile = "RunAnte";
  row.handler = "StickmanRun";
  row.mapPanel = 2;
  row.mapButton = "RunMap";
  row.controlsChinese = "火柴人跑酷: 动作键翻转重力";
  row.controlsEnglish = "Stickman Run: action flips gravity";
  for (const CourseData& course : RunCourses()) {
    // A course's title reads "入门 · Warm-up": both languages, then the English alone.
    const size_t dot = course.title.find(" · ");
    // The + 4 skips the separator's four UTF-8 bytes; without a separator the whole title serves
    // as the English.
    const std::string english =
        dot == std::string::npos ? course.title : course.title.substr(dot + 4);
    // The builder holds a reference to the course and runs later, so RunCourses() has to return a
    // list that outlives the row and does not move its elements.
    row.maps.push_back({course.scene, course.title, english, [&course] { BuildRunScene(course); }});
  }
  row.built = true;
  return row;
}

void RegisterStickmanRun() {
  PartyMiniGames::Register(StickmanRunRow());
}

}  // namespace sg
