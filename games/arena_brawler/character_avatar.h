#pragma once

#include <string>

#include "platform/core/component.h"

namespace sg {

// Which of the six looks a character's model wears ("Chr_v001Avatar" .. "Chr_v006Avatar"): the
// name the podium keys store and the podium picks its figures by. It sits on the model child
// "Chr_v001" beside the figure.
class CharacterAvatar : public Component {
 public:
  std::string avatarName;

  // The avatar of a character (its model child's), or null.
  static const CharacterAvatar* Of(const GameObject& character);
};

}  // namespace sg
