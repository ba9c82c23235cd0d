#pragma once

#include <vector>

#include "games/crowd/group_data.h"
#include "platform/core/component.h"

namespace sg {

// On the player's leader: which computer group's skin the player wears. Q and E (or the menu's
// arrows) step through them; index 0, the player's own group, is never chosen.
class SkinSelector : public Component {
 public:
  std::vector<GroupRef> groups;
  int index = 0;
  int lastIndex = -1;

  void Start() override;
  void Update() override;
  // The index after wrapping past either end: above count - 1 is 1, 0 or below is count - 1.
  static int Wrap(int index, int count);
};

}  // namespace sg
