#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/math/color.h"
#include "platform/math/vec.h"

namespace sg {

// A ribbon left behind a moving object. Points are recorded once per frame after LateUpdate (in
// every run, so the trail is the same headless and in the window) and live for `time` seconds;
// the newest end is at the object and has the start width and colour, the oldest fades to the
// end width and colour.
class TrailRenderer : public Component {
 public:
  struct Point {
    Vec3 position;
    float age = 0;
  };

  float time = 0.5f;
  float startWidth = 0.2f;
  float endWidth = 0;
  Color startColor = Color::White();
  Color endColor = Color::White().WithAlpha(0);
  float minVertexDistance = 0.05f;
  bool emitting = true;
  bool useUnscaledTime = false;
  int sortingLayer = 0;
  int sortingOrder = 0;

  void Clear() { points_.clear(); }
  // Recorded points, oldest first; the object's current position follows the last one.
  const std::vector<Point>& points() const { return points_; }
  // Ages the points by `dt` and records the object's position (the engine does this per frame).
  void Record(float dt);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<Point> points_;
};

}  // namespace sg
