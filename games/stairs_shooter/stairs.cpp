/*
 * Keeps a flight's colour and its standing points. SetUp must run before Update does anything;
 * after that, changing targetColor starts a gradual fade of all the blocks.
 */
#include "games/stairs_shooter/stairs.h"

#include "platform/core/game_object.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/physics2d/polygon_collider2d.h"
#include "platform/time/time.h"

namespace sg::stairs {

// The colour and its target are set alike, so no fade runs yet.
void Stairs::SetUp(int order, Color color) {
  sortingOrder = order;
  SetColor(color);
  HideDebugSprites();
  targetColor = color;
  isActive = true;
}

void Stairs::EnableCollider() {
  if (collider)
    collider->SetEnabled(true);
}

void Stairs::HideDebugSprites() {
  for (const Ref<GameObject>& marker : debugSprites) {
    if (marker)
      marker->SetActive(false);
  }
}

void Stairs::SetColor(Color c) {
  color_ = c;
  for (const Ref<MeshRenderer>& piece : spriteRend) {
    if (piece)
      piece->material().SetColor(c);
  }
}

Vec3 Stairs::topPosition() const {
  return topPoint ? topPoint->transform().position() : transform().position();
}

// An index past the last step, or an empty marker, gives the landing's top.
Vec3 Stairs::StepPosition(size_t i) const {
  if (i < steps.size() && steps[i])
    return steps[i]->transform().position();
  return topPosition();
}

void Stairs::Update() {
  if (!isActive)
    return;
  const Color c = color_;
  const Color t = targetColor;
  if (c.r == t.r && c.g == t.g && c.b == t.b && c.a == t.a)
    return;
  // Each frame closes a deltaTime share of the remaining gap: at 0.02 s, a channel going from 0 to
  // 1 reads 0.02, then 0.0396.
  const float f = Time::deltaTime();
  SetColor(Color{LerpUnclamped(c.r, t.r, f), LerpUnclamped(c.g, t.g, f), LerpUnclamped(c.b, t.b, f),
                 LerpUnclamped(c.a, t.a, f)});
}

}  // namespace sg::stairs
