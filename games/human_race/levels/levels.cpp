/*
 * Hands out the ten course tables, all built together on the first call and kept for the rest of
 * the run.
 */
#include "games/human_race/levels/levels.h"

#include <array>

namespace sg {

const course::Course& HumanCourse(int level) {
  static const std::array<course::Course, kHumanLevelCount> courses = {
      course::Level1(), course::Level2(), course::Level3(), course::Level4(), course::Level5(),
      course::Level6(), course::Level7(), course::Level8(), course::Level9(), course::Level10(),
  };
  // Levels outside the range clamp to the nearest end: 0 gives index 0, 12 gives index 9.
  const int index = level < 1 ? 0 : (level > kHumanLevelCount ? kHumanLevelCount - 1 : level - 1);
  return courses[size_t(index)];
}

}  // namespace sg
