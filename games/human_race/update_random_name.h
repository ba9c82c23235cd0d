#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {

// Names the bots of a level from the text resource "OurListOfNames" when the level starts, each
// name once. The player's own name is left out, so no bot ever shares it.
class UpdateRandomName : public Component {
 public:
  static constexpr char kResource[] = "OurListOfNames";

  std::vector<Ref<GameObject>> AIPlayersName;
  std::vector<std::string> roleNameList;  // names not yet handed out

  void Start() override;
};

}  // namespace sg
