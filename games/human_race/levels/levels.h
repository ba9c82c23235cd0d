#pragma once

#include "games/human_race/levels/course.h"

namespace sg {

inline constexpr int kHumanLevelCount = 10;

// The course of level scene "lvl N", N from 1 to 10.
const course::Course& HumanCourse(int level);

namespace course {
Course Level1();
Course Level2();
Course Level3();
Course Level4();
Course Level5();
Course Level6();
Course Level7();
Course Level8();
Course Level9();
Course Level10();
}  // namespace course

}  // namespace sg
