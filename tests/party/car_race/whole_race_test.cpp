// Whole bot races on every track, the human car under the autopilot: the race ends the way its
// mode says, and no car ever gets past a wall.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "party/car_race/race_fixture.h"
#include "party/framework/party_slots.h"
#include "party/minigames/car_race/tracks/race_tracks.h"
#include "party/minigames/car_race/tracks/track_path.h"
#include "platform/core/game_object.h"
#include "platform/time/time.h"

namespace sg {
namespace {

constexpr double kTimeLimit = 240;  // simulated seconds; a race takes 60 to 100

struct RaceLog {
  double end = -1;         // when the result showed
  double lastFinish = -1;  // when the last car completed its third lap
  float widestOffset = 0;  // farthest any car's centre was from the centre line
  std::map<std::string, std::vector<double>> laps;  // lap times per car
};

class WholeRaceTest : public testing::RaceFixture,
                      public ::testing::WithParamInterface<std::string> {
 protected:
  const TrackData& track() { return *FindRaceTrack(GetParam()); }

  // Runs the race until the result shows.
  RaceLog Run(const testing::RaceSetUp& setUp) {
    const TrackPath path = TrackPath::Build(track());
    StartRace(track().scene, setUp);
    RaceLog log;
    const double start = Time::time();
    std::map<std::string, int> laps;
    std::map<std::string, double> lapStart;
    while (Time::time() - start < kTimeLimit) {
      Frame();
      for (const Ref<GameObject>& car : match().ActivePlayers) {
        if (!car || car->isDestroyPending())
          continue;
        log.widestOffset =
            std::max(log.widestOffset, path.DistanceTo(car->transform().position().xy()));
        const int done = car->GetComponent<RaceParticipant>()->Laps;
        const std::string& name = car->name();
        if (!lapStart.count(name))
          lapStart[name] = start + 1.2;
        if (done != laps[name]) {
          laps[name] = done;
          log.laps[name].push_back(Time::time() - lapStart[name]);
          lapStart[name] = Time::time();
          if (done == 3)
            log.lastFinish = Time::time() - start;
        }
      }
      if (match().IsGameOver) {
        log.end = Time::time() - start;
        break;
      }
    }
    return log;
  }

  // The walls lie half a track width from the centre line; a car's centre stays a half car
  // width inside them.
  void ExpectOnTheTrack(const RaceLog& log) {
    EXPECT_LT(log.widestOffset, track().width / 2 - 0.15f) << "a car got past a wall";
  }
  int BannersShown() {
    const std::array<bool, 4> b = Banners();
    return int(std::count(b.begin(), b.end(), true));
  }
};

TEST_P(WholeRaceTest, ThreeLapsWinOutsideATournament) {
  const RaceLog log = Run({1, 0, 0, false, true});
  ASSERT_GT(log.end, 0) << "the race never ended";
  ExpectOnTheTrack(log);
  EXPECT_EQ(BannersShown(), 1);
  const int winner = PartySlots::SlotOfName(race().PlayerName);
  ASSERT_GE(winner, 0);
  EXPECT_TRUE(Banners()[size_t(winner)]);
  EXPECT_EQ(Participant(winner)->Laps, 3);
  for (int slot = 0; slot < 4; ++slot) {
    if (slot != winner) {
      EXPECT_LT(Participant(slot)->Laps, 3) << "only the first to three laps";
    }
  }
  EXPECT_EQ(Adverts(), 1);
  // The human car's laps (the autopilot drives as a player at full stick would).
  for (double lap : log.laps.at("PlayerRed")) {
    EXPECT_GE(lap, 15) << track().scene;
    EXPECT_LE(lap, 30) << track().scene;
  }
  std::printf("%s: race won in %.1f s by %s; laps:", track().scene.c_str(), log.end,
              race().PlayerName.c_str());
  for (const auto& [name, times] : log.laps) {
    std::printf(" %s", name.c_str() + 6);
    for (double t : times)
      std::printf(" %.1f", t);
  }
  std::printf("\n");
}

TEST_P(WholeRaceTest, EliminationLeavesOneCar) {
  const RaceLog log = Run({1, 0, 1, false, true});
  ASSERT_GT(log.end, 0) << "the race never ended";
  ExpectOnTheTrack(log);
  EXPECT_EQ(BannersShown(), 1);
  int left = 0;
  for (int slot = 0; slot < 4; ++slot)
    left += Car(slot) != nullptr ? 1 : 0;
  EXPECT_EQ(left, 1) << "three cars went up in smoke";
  const int winner = PartySlots::SlotOfName(race().PlayerName);
  ASSERT_NE(Car(winner), nullptr);
  EXPECT_TRUE(Banners()[size_t(winner)]);
  EXPECT_EQ(Participant(winner)->Laps, 3);
}

TEST_P(WholeRaceTest, InATournamentEveryCarFinishes) {
  const RaceLog log = Run({1, 0, 0, true, true});
  ASSERT_GT(log.end, 0) << "the race never ended";
  ExpectOnTheTrack(log);
  EXPECT_NEAR(log.end, log.lastFinish, 0.02) << "the result shows when the last car is in";
  ASSERT_EQ(match().Names.size(), 4u);
  const int points[] = {3, 2, 1, 0};
  for (size_t place = 0; place < 4; ++place) {
    const int slot = PartySlots::SlotOfName(match().Names[place]);
    EXPECT_EQ(ResultKeys()[size_t(slot)], points[place]) << match().Names[place];
  }
  EXPECT_EQ(BannersShown(), 1);
  EXPECT_EQ(Adverts(), 4) << "one advert per finish";
  RunSeconds(3.05);
  EXPECT_EQ(engine().activeSceneName(), "TournamentScene");
}

std::vector<std::string> RaceTrackScenes() {
  std::vector<std::string> scenes;
  for (const TrackData& t : RaceTracks())
    scenes.push_back(t.scene);
  return scenes;
}

INSTANTIATE_TEST_SUITE_P(EveryTrack, WholeRaceTest, ::testing::ValuesIn(RaceTrackScenes()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace sg
