#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/math/vec.h"

namespace sg {
class Text;
}

namespace sg::stairs {

// The floating damage number over a boss: it drifts a little, shows "-N" and goes after 3 s.
// It is drawn on the screen over the point it was made at.
class DamageText : public Component {
 public:
  static Ref<DamageText> instance;  // the newest one
  Ref<Text> textMesh;
  float lifetime = 3;

  void Awake() override;
  void LateUpdate() override;
  void SetText(const std::string& t);
  void SetWorldPoint(Vec3 point) { worldPosition_ = point + drift_; }

 private:
  Vec3 worldPosition_;
  Vec3 drift_;
  float age_ = 0;
};

}  // namespace sg::stairs
