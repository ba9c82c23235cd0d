/*
 * Writes leader names and group counts into fixed rows, in the order of the table it is given.
 */
#include "games/crowd/time_out.h"

#include "platform/ui/text.h"

namespace sg {

void TimeOut::Fill(const std::vector<GroupRef>& table) {
  for (int i = 0; i < kRows; ++i) {
    // With four groups, rows 4 and 5 get null and are cleared to empty strings.
    const GroupData* group = i < int(table.size()) ? table[size_t(i)].get() : nullptr;
    if (name[size_t(i)])
      name[size_t(i)]->text = group != nullptr ? group->LeaderName : std::string();
    if (rank[size_t(i)])
      rank[size_t(i)]->text =
          group != nullptr ? std::to_string(group->GroupCount) + kPeople : std::string();
  }
}

}  // namespace sg
