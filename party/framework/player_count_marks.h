#pragma once

#include <array>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/math/color.h"

namespace sg {

class Image;
class Text;

// Shows on a map panel how many players the match is set up for: the chip of the stored
// "PlayerNumers" is highlighted and the summary says who plays the free colours.
class PlayerCountMarks : public Component {
 public:
  std::array<Ref<Image>, 4> chips;
  Color idle = Color::Rgb8(255, 255, 255, 60);
  Color selected = Color::Rgb8(250, 200, 60);
  Ref<Text> summary;

  void Update() override;
};

}  // namespace sg
