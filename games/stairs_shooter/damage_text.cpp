/*
 * Keeps a damage number on the canvas over a fixed world point while it rises and fades. Awake
 * picks the random offset that SetWorldPoint adds, so the point must be set after Awake;
 * LateUpdate then projects it to the screen each frame.
 */
#include "games/stairs_shooter/damage_text.h"

#include "platform/core/game_object.h"
#include "platform/graphics/camera.h"
#include "platform/random/random.h"
#include "platform/time/time.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace sg::stairs {

Ref<DamageText> DamageText::instance;

void DamageText::Awake() {
  const Vec2 d = Random::insideUnitCircle().Normalized();
  drift_ = Vec3{d.x, d.y, 0} * 0.2f;
  instance = this;
  Destroy(&gameObject(), lifetime);
}

void DamageText::SetText(const std::string& t) {
  if (textMesh)
    textMesh->text = "-" + t;
}

void DamageText::LateUpdate() {
  age_ += Time::deltaTime();
  if (!textMesh)
    return;
  const Camera* camera = Camera::main();
  if (camera == nullptr)
    return;
  const Vec3 at = worldPosition_ + Vec3{0, age_ * 0.3f, 0};
  const Vec3 screen = camera->WorldToScreenPoint(at);
  // The text is anchored at the canvas's bottom-left corner, in reference units.
  if (auto* rect = textMesh->gameObject().GetComponent<RectTransform>()) {
    // Screen pixels are divided by the canvas scale: at a scale of 2, pixel 600 becomes 300 units.
    const float scale = rect->scaleFactor();
    if (scale > 0)
      rect->anchoredPosition = Vec2{screen.x, screen.y} * (1.0f / scale);
  }
  // With a lifetime of 3 the text is opaque until 2 s and has faded to 0.5 at 3 s, when it is
  // removed.
  textMesh->color = textMesh->color.WithAlpha(Clamp01(1.5f - age_ / lifetime * 1.5f + 0.5f));
}

}  // namespace sg::stairs
