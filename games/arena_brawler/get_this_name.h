#pragma once

#include <string>

#include "platform/core/component.h"

namespace sg {

// The name shown over a character, on its child "NameHandler"; the podium stores a bot's from
// here.
class GetThisName : public Component {
 public:
  std::string ThisName = "aaaaaaaaaa";

  // The name held by a character's "NameHandler", or empty.
  static std::string Of(const GameObject& character);
};

}  // namespace sg
