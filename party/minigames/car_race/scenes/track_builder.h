#pragma once

#include <array>

#include "party/minigames/car_race/scenes/race_car_builder.h"
#include "party/minigames/car_race/tracks/track_data.h"
#include "party/minigames/car_race/tracks/track_path.h"

namespace sg {

class GameObject;

namespace race_scene {

// The layer of the track's triggers, which the bots' feelers look through.
int EffectorLayer();

// What the rest of the scene needs of a built track.
struct BuiltTrack {
  GameObject* root = nullptr;
  GameObject* path = nullptr;     // parent of the waypoints, in driving order
  std::array<CarSpot, 4> starts;  // slot order: red and blue in front, green and yellow behind
  Vec2 min, max;                  // bounds of the walls
};

// The working parts of a track: the inner and outer walls (edge chains), the checkpoints
// "Track1".."Track3" and the "Finish" line, the "SpeedUp" pads and the horn triggers (all on
// the "Effector" layer), the waypoint loop "Path" and the four start spots behind the line.
BuiltTrack BuildTrack(const TrackData& track, const TrackPath& path);
// Waypoints: every `kWaypointSpacing` along the lap from just after the finish line, pulled
// towards the inside of bends by the track's racing line.
std::vector<Vec2> WaypointPositions(const TrackData& track, const TrackPath& path);
inline constexpr float kWaypointSpacing = 2.0f;
// How much of the track's width a boost pad covers, centred.
inline constexpr float kPadWidth = 0.45f;
// Where along the lap the centre line passes closest to `point`.
float AlongNear(const TrackPath& path, Vec2 point);

}  // namespace race_scene
}  // namespace sg
