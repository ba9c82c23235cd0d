#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

namespace sg {

class Image;
class Text;

// The result screen's list of every car of the race, best first: its place, its colour and how
// its race ended (finished, still running, out in the elimination mode). Rows of colours that did
// not race stay hidden.
class RaceResultBoard : public Component {
 public:
  struct Row {
    Ref<GameObject> root;
    Ref<Text> place;
    Ref<Text> name;
    Ref<Text> detail;
    Ref<Image> chip;
  };
  std::array<Row, 4> Rows;

  struct Entry {
    std::string car;  // "PlayerRed"...
    int laps = 0;
    bool out = false;  // eliminated
  };
  // Fills the rows in this order.
  void Show(const std::vector<Entry>& order);
};

}  // namespace sg
