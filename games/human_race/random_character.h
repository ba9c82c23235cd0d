#pragma once

#include <memory>

#include "games/human_race/random_character_data.h"
#include "platform/core/component.h"

namespace sg {

// At wake-up: a random name of `characterData.names` for its object, and one random skin of
// `characterData.skins` for every mesh renderer below it. Empty lists change nothing.
class RandomCharacter : public Component {
 public:
  std::shared_ptr<const RandomCharacterData> characterData;

  void Awake() override;
};

}  // namespace sg
