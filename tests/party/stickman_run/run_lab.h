#pragma once

#include <functional>
#include <vector>

#include "party/minigames/stickman_run/courses/course_data.h"
#include "party/minigames/stickman_run/player_script.h"
#include "party/minigames/stickman_run/run_game_controller.h"
#include "support/engine_fixture.h"

namespace sg::testing {

// A small stickman course for the runner's rules: a corridor with whatever pieces a test puts in
// `course` (the real course builder makes them), the runners a test places, and a controller
// whose camera stands still. No match: the runners run once a test sets `IsSMove`.
class RunLab : public EngineFixture {
 protected:
  RunLab();

  struct Spot {
    int slot = 0;
    float x = 0;
    bool ceiling = false;  // starts flipped, on the ceiling
    bool bot = false;
  };

  // Builds the course and the runners and runs the first frame.
  void Load(const std::vector<Spot>& spots, bool tournament = false);
  PlayerScript* Runner(int slot);  // null once it is gone
  RunGameController& controller();
  // Frames until the next physics step has run.
  void Step();
  // Runs frames until `done` or `seconds` have passed; true when `done` held.
  bool RunUntil(const std::function<bool()>& done, double seconds);
  int Count(const char* objectName);  // live objects of that name (clones of a template)

  CourseData course;

 private:
  void Build();
  std::vector<Spot> spots_;
};

}  // namespace sg::testing
