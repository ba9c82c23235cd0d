#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {

class Text;
class TournamentPicker;

// The row under a picker that shows the series picked so far, one label per game ("1 相扑 ·
// Sumo"); games not picked yet show their number only.
class PickedSeriesRow : public Component {
 public:
  Ref<TournamentPicker> picker;
  std::vector<Ref<Text>> labels;  // one per game of the series

  void Update() override;
};

}  // namespace sg
