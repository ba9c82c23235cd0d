#pragma once

#include "platform/core/component.h"

namespace sg {

// The HUD's count of eaten characters, whoever ate them.
class EliminationTextBehaviour : public Component {
 public:
  static int elimination;

  void Start() override;
  void Update() override;
};

}  // namespace sg
