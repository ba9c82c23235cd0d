#pragma once

#include <string_view>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/math/color.h"

namespace sg {

class Image;
class Text;

// One row of the live ranking: a name on a background (the player's colour or the bots'), and a
// knocked-out marker shown once that runner is out.
class UI_PlayerInfo : public Component {
 public:
  Ref<Text> playerName;
  Ref<Image> bg;
  Ref<GameObject> text;                       // the knocked-out marker
  Color deadColor = Color::Rgb8(90, 90, 90);  // nothing reads it
  Color playerColor = Color::Rgb8(255, 140, 50);
  Color AIColor = Color::Rgb8(34, 40, 58, 200);

  void UpdateInfo(std::string_view name);
};

}  // namespace sg
