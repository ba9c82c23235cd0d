#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/math/color.h"
#include "platform/math/vec.h"

namespace sg {

// A strip through points (aim lines, slings), turned to face the camera. Width and colour run
// from the first point to the last. Points are world positions, or local to the transform when
// useWorldSpace is false.
class LineRenderer : public Component {
 public:
  std::vector<Vec3> positions;
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  Color startColor = Color::White();
  Color endColor = Color::White();
  bool useWorldSpace = true;
  bool loop = false;
  int sortingLayer = 0;
  int sortingOrder = 0;

  void SetPosition(int index, Vec3 position) {
    if (index >= 0 && index < int(positions.size()))
      positions[size_t(index)] = position;
  }
  void SetPositionCount(int count) { positions.resize(size_t(count > 0 ? count : 0)); }
  int positionCount() const { return int(positions.size()); }
};

}  // namespace sg
