#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/math/vec.h"

namespace sg {

// The second camera that shows a try's scorer in slow motion: normally behind the main camera
// (depth -1), over it (depth 2) from the try until the field is reset.
class WinCamera : public Component {
 public:
  static inline Ref<WinCamera> instance;

  Vec3 winoffset{-5, 4, -5};

  static constexpr float kShownDepth = 2;
  static constexpr float kHiddenDepth = -1;

  void Awake() override { instance = this; }
  void ShowTry(GameObject& scorer);
  void Hide();
  bool shown() const;
};

}  // namespace sg
