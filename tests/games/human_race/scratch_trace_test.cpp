/*
 * Prints a timeline of a level's runners while the engine's autopilot flag is on, and asserts
 * nothing about them. It is skipped unless LVL is set; the scene loaded is "lvl " plus that value.
 * STEP and TOTAL set the sampling interval and the run length in seconds.
 */
#include <cstdio>

#include "games/human_race/character_movement.h"
#include "games/human_race/human_race_game.h"
#include "games/human_race/place_manager.h"
#include "games/human_race/place_tracker.h"
#include "support/engine_fixture.h"

namespace sg {
namespace {

class TraceTest : public testing::EngineFixture {
 protected:
  TraceTest() : EngineFixture(HumanRaceScenes()) {}
};

TEST_F(TraceTest, Trace) {
  const char* lvl = std::getenv("LVL");
  if (!lvl) GTEST_SKIP();
  engine().autopilot = true;
  engine().LoadSceneNow(engine().BuildIndexOf(std::string("lvl ") + lvl));
  const double step = std::getenv("STEP") ? atof(std::getenv("STEP")) : 1.0;
  const double total = std::getenv("TOTAL") ? atof(std::getenv("TOTAL")) : 60;
  // The end is tested before each step, so STEP 4 with TOTAL 10 still samples three times, after
  // 4, 8 and 12 seconds.
  for (double t = 0; t < total; t += step) {
    RunSeconds(step);
    std::printf("t=%.2f", engine().time().time);
    for (CharacterMovement* r : GameObject::FindObjectsOfType<CharacterMovement>()) {
      const Vec3 p = r->transform().position();
      std::printf(" [%s %.3f,%.3f,%.3f L%d%s%s]", r->gameObject().name().substr(0,4).c_str(), p.x, p.y, p.z,
                  r->gameObject().GetComponent<PlaceTracker>()->lapLife, r->isSliding ? "S" : "",
                  r->isGrounded ? "G" : "");
    }
    std::printf("\n");
    // Checked after the sample is printed, so the winning moment appears in the trace, timed only
    // to the nearest STEP.
    if (PlaceManager::instance && PlaceManager::instance->winnerFound()) {
      std::printf("winner at %.2f\n", engine().time().time);
      break;
    }
  }
}

}  // namespace
}  // namespace sg
