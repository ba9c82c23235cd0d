#pragma once

#include "platform/core/component.h"

namespace sg {

// Grows its object from small to full size each time it is shown (marks, stars, banners).
class PopIn : public Component {
 public:
  float from = 0.3f;
  float seconds = 0.35f;

  void OnEnable() override;
};

}  // namespace sg
