#pragma once

#include "platform/core/component.h"

namespace sg {

// Lays out the active banners among its children as one centred column, so that several winner
// banners (a tie on the highest score, a team) show one under the other without overlapping.
class BannerStack : public Component {
 public:
  float spacing = 20;  // reference units between banners

  void LateUpdate() override;
  void Arrange();
};

}  // namespace sg
