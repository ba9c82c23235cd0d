#pragma once

#include <array>
#include <string>
#include <vector>

#include "games/crowd/group_data.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {

class Text;

// The final table: the first six places, with their counts.
class TimeOut : public Component {
 public:
  static constexpr int kRows = 6;
  static constexpr char kPeople[] = " 人";
  std::array<Ref<Text>, kRows> name{};
  std::array<Ref<Text>, kRows> rank{};

  // Rows past the groups there are stay blank.
  void Fill(const std::vector<GroupRef>& table);
};

}  // namespace sg
