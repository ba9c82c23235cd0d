#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/math/color.h"
#include "platform/math/vec.h"

namespace sg {
class MeshRenderer;
class PolygonCollider2D;
}  // namespace sg

namespace sg::stairs {

// One flight of the staircase: the steps a climbing figure hops on, bottom to top, the top
// point where an enemy stands, its solid outline and its picture, whose colour eases toward a
// target every frame.
class Stairs : public Component {
 public:
  std::vector<Ref<MeshRenderer>> spriteRend;  // the flight's pieces, one colour for all
  bool isActive = false;
  Ref<GameObject> topPoint;
  std::vector<Ref<GameObject>> debugSprites;
  std::vector<Ref<GameObject>> steps;
  Color targetColor = Color::White();
  Ref<PolygonCollider2D> collider;
  int sortingOrder = 0;

  // Takes its place in the staircase: its drawing order and colour; hides the markers.
  void SetUp(int order, Color color);
  void EnableCollider();
  void HideDebugSprites();
  Color color() const { return color_; }
  void SetColor(Color c);
  Vec3 topPosition() const;
  Vec3 StepPosition(size_t i) const;

  void Update() override;

 private:
  Color color_ = Color::White();
};

}  // namespace sg::stairs
