/*
 * Holds the courses as plain tables: each builder fills one CourseData with pieces and colours,
 * and RunCourses gathers the results into one shared list. An x is a position along the run, and a
 * saw's or ledge's y counts from the corridor's middle. No builder sets the height, so every
 * corridor keeps the default 6.4 and its surfaces lie at y -3.2 and 3.2.
 */
#include "party/minigames/stickman_run/courses/run_courses.h"

namespace sg {

namespace {

constexpr Side F = Side::kFloor;
constexpr Side C = Side::kCeiling;

// Every pit in one surface comes right after a block or a saw on that surface, so the runners
// who dodge the block are already on the other side when the gap comes. A shaft (a gap in both
// surfaces at the same place) is crossed by flipping at it.

CourseData WarmUp() {
  CourseData c;
  c.scene = "SampleScene";
  c.title = "入门 · Warm-up";
  c.finishX = 150;
  c.cameraSpeed = 4.3f;
  // A block ends at its left edge plus its width, and the pit behind it starts there: 64 + 3 gives
  // 67, where the floor pit opens, and 80 + 2.5 gives 82.5, where the ceiling pit does.
  c.blocks = {{16, 2, 1.4f, F},    {26, 2, 1.4f, C},  {64, 3, 2, F},
              {80, 2.5f, 1.6f, C}, {128, 2, 1.6f, F}, {136, 2, 1.6f, C}};
  c.floorPits = {{67, 71}};
  c.ceilingPits = {{82.5f, 86}};
  c.spikes = {{34, 3, F}, {44, 3, C}, {110, 4, F}};
  // A y of -3.2 or 3.2 puts the saw's centre on a surface, so a blade of radius 0.9 reaches 0.9
  // into the corridor.
  c.saws = {{93, -3.2f, 0.9f, 300}, {103, 3.2f, 0.9f, -300}};
  c.pads = {{50, F}, {117, C}};
  c.sky = Color::Rgb8(255, 236, 200);
  c.farHills = Color::Rgb8(247, 206, 160);
  c.nearHills = Color::Rgb8(232, 180, 134);
  c.ground = Color::Rgb8(120, 84, 66);
  return c;
}

CourseData SawMill() {
  CourseData c;
  c.scene = "RunMap2";
  c.title = "锯木厂 · Saw Mill";
  c.finishX = 175;
  c.cameraSpeed = 4.4f;
  c.blocks = {
      {15, 2, 1.6f, F}, {38, 2.5f, 2, C}, {70, 2, 1.8f, F}, {118, 3, 1.6f, C}, {150, 2, 2, F}};
  // The span 96 to 98 stands in both pit lists, which makes it a shaft, so both entries have to
  // move together.
  c.floorPits = {{72, 75.5f}, {96, 98}};
  c.ceilingPits = {{121, 124}, {96, 98}};
  c.spikes = {{46, 3, F}, {88, 3, C}, {132, 2, F}};
  c.saws = {{24, 3.2f, 1.1f, -360},
            {56, -3.2f, 1.2f, 420},
            {108, 0, 0.8f, 300},
            {140, -3.2f, 1, 400},
            {160, 3.2f, 1.1f, -380}};
  c.pads = {{33, F}, {102, F}, {164, F}};
  c.sky = Color::Rgb8(214, 232, 244);
  c.farHills = Color::Rgb8(176, 204, 226);
  c.nearHills = Color::Rgb8(140, 176, 204);
  c.ground = Color::Rgb8(78, 88, 104);
  return c;
}

CourseData Pits() {
  CourseData c;
  c.scene = "RunMap3";
  c.title = "深坑 · Pitfalls";
  c.finishX = 195;
  c.cameraSpeed = 4.5f;
  c.blocks = {{14, 2, 1.6f, F},  {30, 2, 1.6f, C}, {58, 2.5f, 2, F}, {84, 2, 2, C},
              {112, 2, 1.8f, F}, {150, 3, 2, C},   {176, 2, 1.8f, F}};
  c.floorPits = {{16, 19}, {46, 48}, {60.5f, 65}, {114, 118}, {136, 138}, {178, 181}};
  c.ceilingPits = {{32, 35}, {46, 48}, {86, 90}, {136, 138}, {153, 157}};
  // The last row lies on top of the block at 58: its lift of 2 is that block's height and its
  // width of 2.5 is the block's too, so a change to the block is needed here as well.
  c.spikes = {{40, 2, F}, {72, 3, C}, {98, 3, F}, {124, 2, C}, {164, 3, F}, {58, 2.5f, F, 2}};
  c.saws = {{104, 0, 0.8f, -360}, {144, -3.2f, 1.1f, 400}, {188, 3.2f, 1, -360}};
  c.pads = {{24, F}, {92, C}, {168, C}};
  c.sky = Color::Rgb8(226, 240, 214);
  c.farHills = Color::Rgb8(186, 214, 170);
  c.nearHills = Color::Rgb8(146, 186, 128);
  c.ground = Color::Rgb8(90, 72, 60);
  return c;
}

CourseData Gauntlet() {
  CourseData c;
  c.scene = "RunMap4";
  c.title = "极限 · Gauntlet";
  c.finishX = 215;
  c.cameraSpeed = 4.5f;
  c.blocks = {{14, 2, 2, F},  {26, 2, 2, C},     {52, 3, 2.2f, F},
              {80, 2, 2, C},  {104, 2.5f, 2, F}, {128, 2, 2.2f, C},
              {160, 2, 2, F}, {184, 2.5f, 2, C}, {200, 2, 1.8f, F}};
  c.floorPits = {{16, 19}, {55, 59}, {74, 76}, {106.5f, 111}, {146, 148}, {162, 165}};
  c.ceilingPits = {{28, 31}, {74, 76}, {82, 86}, {130, 134}, {146, 148}, {186.5f, 190}};
  c.spikes = {{36, 3, F},       {42, 3, C},  {64, 3, C},  {94, 3, F}, {118, 3, C},
              {52, 3, F, 2.2f}, {168, 3, F}, {178, 3, C}, {208, 2, C}};
  c.saws = {{46, 0, 0.8f, 360},      {70, 0, 0.8f, 420},      {90, 3.2f, 1.1f, -420},
            {140, -3.2f, 1.2f, 400}, {154, 3.2f, 1.2f, -400}, {194, 0, 0.8f, -360}};
  c.pads = {{22, F}, {98, C}, {122, F}};
  c.ledges = {{112, -0.4f, 3}};
  c.sky = Color::Rgb8(236, 222, 246);
  c.farHills = Color::Rgb8(204, 184, 226);
  c.nearHills = Color::Rgb8(170, 146, 200);
  c.ground = Color::Rgb8(70, 58, 90);
  return c;
}

}  // namespace

const std::vector<CourseData>& RunCourses() {
  // Built on the first call and kept until the program ends, so callers may hold on to the
  // reference.
  static const std::vector<CourseData> courses = {WarmUp(), SawMill(), Pits(), Gauntlet()};
  return courses;
}

}  // namespace sg
