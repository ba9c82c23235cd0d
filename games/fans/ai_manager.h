#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/prefab.h"
#include "platform/core/ref.h"

namespace sg {

// Switched on when the match starts: the player's bonus ("NumberTime", won by a rewarded video)
// becomes that many fans at the player's feet.
class AiManager : public Component {
 public:
  std::vector<Ref<GameObject>> playAiGroup;
  Prefab bonus;  // the bonus template: a fan
  int num = 0;

  void Start() override;
};

}  // namespace sg
