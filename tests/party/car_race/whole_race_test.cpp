#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "party/car_race/race_fixture.h"
#include "party/minigames/car_race/tracks/race_tracks.h"
#include "party/minigames/car_race/tracks/track_path.h"
#include "platform/core/game_object.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/time/time.h"

namespace sg {
namespace {

class WholeRaceTest : public testing::RaceFixture {};

TEST_F(WholeRaceTest, Diagnostics) {
  const int variants = std::getenv("VARIANTS") ? std::atoi(std::getenv("VARIANTS")) : 4;
  for (const TrackData& track : RaceTracks()) {
    const TrackPath path = TrackPath::Build(track);
    for (int v = 0; v < variants; ++v) {
      testing::RaceSetUp setUp{1 + v % 3, 1, 0, true, true};
      StartRace(track.scene, setUp);
      // Nudge the grid a little so that every variant races differently.
      int k = 0;
      for (const Ref<GameObject>& car : match().ActivePlayers) {
        ++k;
        auto* rb = car->GetComponent<Rigidbody2D>();
        rb->SetPosition(rb->position() + Vec2{0.07f * std::sin(float(v * 7 + k)), 0.07f * std::cos(float(v * 3 + k))});
      }
      const double start = Time::time();
      std::map<std::string, double> lastProgress;
      std::map<std::string, int> lastLaps;
      std::map<std::string, std::vector<double>> laps;
      float worst = 0;
      double end = -1;
      for (int f = 0; f < 60 * 240 && end < 0; ++f) {
        Frame();
        for (const Ref<GameObject>& car : match().ActivePlayers) {
          if (!car)
            continue;
          auto* p = car->GetComponent<RaceParticipant>();
          worst = std::max(worst, path.DistanceTo(car->transform().position().xy()));
          const std::string& n = car->name();
          if (!lastProgress.count(n))
            lastProgress[n] = Time::time();
          if (p->Laps != lastLaps[n] || p->TrackCont > 0 || !p->IsSMove) {
            if (p->Laps != lastLaps[n])
              laps[n].push_back(Time::time());
            lastLaps[n] = p->Laps;
          }
        }
        if (match().IsGameOver)
          end = Time::time() - start;
      }
      double slowest = 0;
      for (auto& [n, times] : laps) {
        double prev = start + 1.2;
        for (double t : times) {
          slowest = std::max(slowest, t - prev);
          prev = t;
        }
      }
      std::printf("%s v%d humans %d end %.1f worst %.2f slowest lap %.1f %s\n", track.scene.c_str(), v,
                  setUp.playerNumers, end, worst, slowest, end < 0 ? "STUCK" : "");
      if (end < 0) {
        for (const Ref<GameObject>& car : match().ActivePlayers) {
          auto* p = car->GetComponent<RaceParticipant>();
          std::printf("   %s laps %d at %.2f %.2f\n", car->name().c_str(), p->Laps,
                      car->transform().position().x, car->transform().position().y);
        }
      }
    }
  }
}

}  // namespace
}  // namespace sg
