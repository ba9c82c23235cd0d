#include "party/minigames/car_race/tracks/race_tracks.h"

namespace sg {

namespace {

// Every track fits a landscape screen: x within about ±12.5, y within ±5.5 (the walls lie half a
// track width further out). Corners are listed in driving direction (anticlockwise), starting
// with the corner before the finish straight.

TrackData Oval() {
  TrackData t;
  t.scene = "RaceMap1";
  t.title = "椭圆赛道 · Oval";
  t.corners = {{{-11.5f, -5}, 5}, {{11.5f, -5}, 5}, {{11.5f, 5}, 5}, {{-11.5f, 5}, 5}};
  t.speedPads = {{-3.5f, -5}, {2, 5}};
  t.horns = {{11.5f, 0}, {-11.5f, 0}};
  return t;
}

// Two round lobes pinched at the waist: the look of a figure of eight without its crossing.
TrackData Peanut() {
  TrackData t;
  t.scene = "RaceMap2";
  t.title = "花生赛道 · Peanut";
  t.corners = {{{-13, -5.5f}, 3.5f}, {{-4.5f, -5.5f}, 3}, {{0, -1.2f}, 3},   {{4.5f, -5.5f}, 3},
               {{13, -5.5f}, 3.5f},  {{13, 5.5f}, 3.5f},  {{4.5f, 5.5f}, 3}, {{0, 1.2f}, 3},
               {{-4.5f, 5.5f}, 3},   {{-13, 5.5f}, 3.5f}};
  t.finishAlongFirstStraight = 0.75f;
  t.speedPads = {{13, -2}};
  t.horns = {{-8, -5.5f}, {8, 5.5f}};
  return t;
}

// A long bottom straight, then two hairpins: one bump up from the bottom, one dip from the top.
TrackData Hairpins() {
  TrackData t;
  t.scene = "RaceMap3";
  t.title = "发夹弯 · Hairpins";
  t.corners = {{{-2, -5}, 2},        {{10.5f, -5}, 2.5f}, {{10.5f, 5}, 2.5f}, {{6, 5}, 2},
               {{6, 0}, 2},          {{2, 0}, 2},         {{2, 5}, 2},        {{-10.5f, 5}, 2.5f},
               {{-10.5f, -5}, 2.5f}, {{-6, -5}, 2},       {{-6, 0}, 2},       {{-2, 0}, 2}};
  t.speedPads = {{0.8f, -5}, {0.5f, 5}};
  t.horns = {{10.5f, 0}, {-10.5f, 0}};
  return t;
}

// An oval whose top straight has a bus-stop chicane dipping into the infield.
TrackData Chicane() {
  TrackData t;
  t.scene = "RaceMap4";
  t.title = "减速弯 · Chicane";
  t.corners = {{{-11.5f, -5.5f}, 3.5f}, {{11.5f, -5.5f}, 3.5f}, {{11.5f, 5.5f}, 3.5f},
               {{5, 5.5f}, 2.5f},       {{3, 3}, 2.5f},         {{-3, 3}, 2.5f},
               {{-5, 5.5f}, 2.5f},      {{-11.5f, 5.5f}, 3.5f}};
  t.finishAlongFirstStraight = 0.35f;
  t.speedPads = {{-6.5f, -5.5f}};
  t.horns = {{11.5f, 0}, {0, 3}, {-11.5f, 0}};
  return t;
}

// The longest straight of all, with a row of boost pads, and a tight way back.
TrackData Speedway() {
  TrackData t;
  t.scene = "RaceMap5";
  t.title = "高速赛道 · Speedway";
  t.corners = {{{-12, -5}, 3}, {{12, -5}, 2.2f},  {{12, 0.5f}, 2.2f},
               {{6, 0.5f}, 2}, {{2, 5.5f}, 2.5f}, {{-12, 5.5f}, 3}};
  t.finishAlongFirstStraight = 0.15f;
  t.speedPads = {{-4, -5}, {1.5f, -5}, {0, 5.5f}};
  t.horns = {{12, -2}, {-12, 0}};
  return t;
}

// Fourteen corners: a bump from the bottom, a step on the right and a dip from the top.
TrackData Technical() {
  TrackData t;
  t.scene = "RaceMap6";
  t.title = "技术赛道 · Technical";
  t.corners = {{{-11, -5.5f}, 2}, {{-1, -5.5f}, 2}, {{-1, -1.5f}, 1.9f}, {{3, -1.5f}, 1.9f},
               {{3, -5.5f}, 2},   {{11, -5.5f}, 2}, {{11, 0}, 2},        {{7, 0}, 1.9f},
               {{7, 5.5f}, 2},    {{-3, 5.5f}, 2},  {{-3, 1.5f}, 1.9f},  {{-7, 1.5f}, 1.9f},
               {{-7, 5.5f}, 2},   {{-11, 5.5f}, 2}};
  t.speedPads = {{-11, 3}};
  t.horns = {{5, -5.5f}, {7, 3}, {-5, 1.5f}};
  return t;
}

}  // namespace

const std::vector<TrackData>& RaceTracks() {
  static const std::vector<TrackData> tracks = {Oval(),    Peanut(),   Hairpins(),
                                                Chicane(), Speedway(), Technical()};
  return tracks;
}

const TrackData* FindRaceTrack(std::string_view scene) {
  for (const TrackData& t : RaceTracks()) {
    if (t.scene == scene)
      return &t;
  }
  return nullptr;
}

}  // namespace sg
