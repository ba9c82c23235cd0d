#pragma once

#include <vector>

#include "games/crowd/group_data.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {

class Image;
class OffScreenMarker;
class Text;

// A group's marker on the HUD: its name and count over its leader, or an arrow at the screen's
// edge toward it. Hidden until a group is bound, and for good once the group is eliminated.
class Indicator : public Component {
 public:
  Ref<Text> onScreenText;  // the count
  Ref<Text> onScreenName;
  Ref<OffScreenMarker> marker;
  Ref<GameObject> body;  // what shows once bound
  GroupRef data;
  std::vector<Ref<Image>> imageRenders;

  void Start() override;
  void setUpIndicator(const GroupRef& group);
  void UpdateText();
  void OnDeath();
};

}  // namespace sg
