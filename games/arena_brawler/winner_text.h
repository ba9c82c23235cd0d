#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {

class Text;

// The continue panel's line: the player won, was knocked out, or the time ran out; and its
// buttons' operations ("gotomainmenu", "again").
class WinnerText : public Component {
 public:
  Ref<Text> text;

  WinnerText();
  void Update() override;
  static std::string Line();

  // Back to the menu; the music goes with the arena.
  void gotomainmenu();
  // Another arena, drawn at random.
  void again();
};

}  // namespace sg
