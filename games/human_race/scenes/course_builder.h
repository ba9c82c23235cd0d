#pragma once

#include <vector>

#include "games/human_race/levels/course.h"
#include "platform/core/game_object.h"
#include "platform/graphics/material.h"

namespace sg {
class CheckPoint;
}

namespace sg::human_scene {

// Builds a course's pieces under a root "Course" with its RandomMaterialManager. Returns the
// checkpoints in table order for the race manager.
std::vector<CheckPoint*> BuildCourse(const course::Course& course);

// The course palettes the level draws its colours from.
std::vector<MaterialPtr> PlatformMaterials();
std::vector<MaterialPtr> BackgroundMaterials();

}  // namespace sg::human_scene
