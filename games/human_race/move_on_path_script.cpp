/*
 * Steps its object toward the current waypoint by speed times frame time, then moves the index on
 * once the object is close enough.
 */
#include "games/human_race/move_on_path_script.h"

#include "games/human_race/transform_path_script.h"
#include "platform/core/game_object.h"
#include "platform/time/time.h"

namespace sg {

void MoveOnPathScript::Start() {
  LastPos = transform().position();
}

void MoveOnPathScript::Update() {
  if (!IsMove || !PathToFollow || PathToFollow->path_objs.empty())
    return;
  auto& points = PathToFollow->path_objs;
  // An index outside the list restarts at the first point, which keeps the subscript below in
  // range.
  if (CurrentWayPointID < 0 || CurrentWayPointID >= int(points.size()))
    CurrentWayPointID = 0;
  const Ref<GameObject>& point = points[size_t(CurrentWayPointID)];
  // A missing point halts the object here, since the index is not advanced past it.
  if (!point)
    return;
  const Vec3 target = point->transform().position();
  transform().SetPosition(
      Vec3::MoveTowards(transform().position(), target, speed * Time::deltaTime()));
  if (Vec3::Distance(transform().position(), target) <= ReachDistance)
    CurrentWayPointID = (CurrentWayPointID + 1) % int(points.size());
}

}  // namespace sg
