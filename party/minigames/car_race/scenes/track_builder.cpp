/*
 * Builds the parts of a track that cars touch or steer by, placing them by distance along the
 * centre line. The walls are that line shifted half a width to either side, and the checkpoints,
 * finish, pads and horns are trigger boxes turned to the local driving direction. Waypoints and
 * start spots come from the same path, so they stay aligned with the walls when the track data
 * changes. The path must have points, since the wall code reads the first one.
 */
#include "party/minigames/car_race/scenes/track_builder.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/sounds/game_clip_names.h"
#include "common/sounds/game_clips.h"
#include "party/minigames/car_race/car_horn.h"
#include "party/minigames/car_race/race_tags.h"
#include "party/minigames/car_race/scenes/sprite_shapes.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/core/game_object.h"
#include "platform/core/layers.h"
#include "platform/physics2d/box_collider2d.h"
#include "platform/physics2d/edge_collider2d.h"

namespace sg::race_scene {

namespace {

constexpr int kEffectorIndex = 10;
constexpr float kTriggerDepth = 0.4f;  // along the track
constexpr float kGridRow = 1.0f;       // between the two rows of the start grid
constexpr float kGridLane = 0.6f;      // each car's distance from the centre line

// The object's x axis is turned along the track, so the box's first size is its depth in the
// driving direction and `span` reaches across.
GameObject* AddTrigger(GameObject* parent, const std::string& name, const std::string& tag,
                       const TrackPath& path, float along, float span) {
  GameObject* go = GameObject::Create(name, parent);
  go->SetTag(tag);
  go->SetLayer(EffectorLayer());
  go->transform().SetPosition({path.PointAt(along), 0});
  go->transform().SetEulerAngles({0, 0, DirectionDegrees(path.TangentAt(along))});
  auto* box = go->AddComponent<BoxCollider2D>();
  box->SetSize({kTriggerDepth, span});
  box->SetIsTrigger(true);
  return go;
}

void AddWall(GameObject* parent, const std::string& name, std::vector<Vec2> line) {
  // An edge chain is open by itself, and the offset line does not repeat its start. Adding the
  // first point again closes the loop.
  line.push_back(line.front());
  GameObject* go = GameObject::Create(name, parent);
  go->AddComponent<EdgeCollider2D>()->SetPoints(std::move(line));
}

}  // namespace

float AlongNear(const TrackPath& path, Vec2 point) {
  // Only the position along the lap is wanted here, so the distance that DistanceTo returns is
  // dropped.
  float along = 0;
  path.DistanceTo(point, &along);
  return along;
}

int EffectorLayer() {
  return LayerMask::Define(kEffectorIndex, race_tags::kEffectorLayer);
}

std::vector<Vec2> WaypointPositions(const TrackData& track, const TrackPath& path) {
  std::vector<Vec2> out;
  // The count is rounded and the step derived from it, so the waypoints close the lap evenly. A
  // lap of 47 gives 24 waypoints about 1.96 apart, not a short gap at the end.
  const int count = std::max(4, int(std::lround(path.length() / kWaypointSpacing)));
  const float step = path.length() / float(count);
  // The cap is a third of the half width: 2.6 / 6 is about 0.43, so the default racing line of 0.3
  // passes unchanged. It must not be negative, or the clamp below would get its limits reversed.
  const float pull = std::min(track.racingLine, track.width / 6);
  for (int i = 0; i < count; ++i) {
    const float s = step * (float(i) + 0.5f);
    // Towards the inside of a bend, in proportion to how tight it is.
    const float inward = std::clamp(path.CurvatureAt(s) * 3 * pull, -pull, pull);
    // Curvature is positive in left turns and the normal points left, so one signed offset finds
    // the inside of either bend. At radius 5 the shift is 0.2 * 3 * 0.3 = 0.18; from radius 3 down
    // it is the full 0.3.
    out.push_back(path.PointAt(s) + path.NormalAt(s) * inward);
  }
  return out;
}

BuiltTrack BuildTrack(const TrackData& track, const TrackPath& path) {
  BuiltTrack built;
  built.root = GameObject::Create("Track");
  GameObject* root = built.root;

  const float half = track.width / 2;
  const std::vector<Vec2> left = path.Offset(half);
  const std::vector<Vec2> right = path.Offset(-half);
  AddWall(root, "WallLeft", left);
  AddWall(root, "WallRight", right);
  // The bounds start from a real wall point; starting from zero would wrongly include the origin
  // on a track that lies away from it.
  built.min = built.max = left.front();
  for (const std::vector<Vec2>* line : {&left, &right}) {
    for (Vec2 p : *line) {
      built.min = {std::min(built.min.x, p.x), std::min(built.min.y, p.y)};
      built.max = {std::max(built.max.x, p.x), std::max(built.max.y, p.y)};
    }
  }

  const float span = track.width + 0.4f;  // a little into the walls, so no car slips past
  const std::string checkpoints[] = {std::string(race_tags::kTrack1),
                                     std::string(race_tags::kTrack2),
                                     std::string(race_tags::kTrack3)};
  for (int i = 0; i < 3; ++i) {
    // Checkpoints are stored as lap fractions, so 0.25 on a lap of 60 puts the trigger at 15.
    AddTrigger(root, checkpoints[i], checkpoints[i], path,
               track.checkpoints[size_t(i)] * path.length(), span);
  }
  const std::string finish(race_tags::kFinish);
  AddTrigger(root, finish, finish, path, 0, span);
  for (size_t i = 0; i < track.speedPads.size(); ++i) {
    // Pads get numbered names but share one tag, so code that checks the tag treats them alike.
    AddTrigger(root, std::string(race_tags::kSpeedUp) + std::to_string(i + 1),
               std::string(race_tags::kSpeedUp), path, AlongNear(path, track.speedPads[i]),
               kPadWidth * track.width);
  }
  for (size_t i = 0; i < track.horns.size(); ++i) {
    GameObject* horn = AddTrigger(root, "CarHorn" + std::to_string(i + 1), "Untagged", path,
                                  AlongNear(path, track.horns[i]), span);
    auto* carHorn = horn->AddComponent<CarHorn>();
    carHorn->Source = horn->AddComponent<AudioSource>();
    carHorn->Horns = {GameClips::Get(clip_names::kCarHorn1), GameClips::Get(clip_names::kCarHorn2),
                      GameClips::Get(clip_names::kCarHorn3)};
  }

  built.path = GameObject::Create("Path", root);
  int index = 0;
  // The nodes are created in driving order, and followers of the path depend on that order.
  for (Vec2 p : WaypointPositions(track, path)) {
    GameObject* node = GameObject::Create("Waypoint" + std::to_string(index++), built.path);
    node->transform().SetPosition({p, 0});
  }

  // Two rows behind the line; the first crossing of "Finish" counts nothing.
  for (int slot = 0; slot < 4; ++slot) {
    // Slots 0 and 1 start at -0.8 and slots 2 and 3 at -1.8. Negative distances wrap to the end of
    // the lap, which lies just behind the finish line.
    const float along = -kGridRow * float(slot / 2 + 1) + 0.2f;
    // Even slots stand left of the centre line and odd slots right of it, as seen in the driving
    // direction.
    const float lane = slot % 2 == 0 ? kGridLane : -kGridLane;
    built.starts[size_t(slot)] = {path.PointAt(along) + path.NormalAt(along) * lane,
                                  path.TangentAt(along)};
  }
  return built;
}

}  // namespace sg::race_scene
