#include <algorithm>

#include "party/framework/party_match.h"
#include "party/framework/party_slots.h"
#include "platform/core/game_object.h"

namespace sg {

namespace {

void Place(std::vector<ResultEntry>& entries, std::string_view name, int place) {
  for (ResultEntry& e : entries) {
    if (e.name == name && e.place == 0)
      e.place = place;
  }
}

int Placed(const std::vector<ResultEntry>& entries) {
  return int(std::count_if(entries.begin(), entries.end(),
                           [](const ResultEntry& e) { return e.place != 0; }));
}

// Whoever the order did not place shares the place after the last one it did.
void PlaceTheRest(std::vector<ResultEntry>& entries) {
  const int next = Placed(entries) + 1;
  for (ResultEntry& e : entries) {
    if (e.place == 0)
      e.place = next;
  }
}

}  // namespace

std::vector<ResultEntry> PartyMatch::ResultEntries() const {
  // Everyone who started the match, in slot order (the flag game's extra tanks after).
  std::vector<ResultEntry> entries;
  std::vector<int> slotOf;
  for (const Entry& e : roster_) {
    const int slot = PartySlots::SlotOfName(e.name);
    ResultEntry entry;
    entry.name = e.name;
    if (PartySlots::IsValid(slot))
      entry.points = result_.points[size_t(slot)];
    entries.push_back(entry);
    slotOf.push_back(slot);
  }

  switch (rules.kind) {
    case MatchKind::kElimination: {
      // The last ones standing first, then the drop-outs from the last to leave to the first;
      // those who left in the same frame share a place.
      for (const Entry& e : roster_) {
        if (!e.out)
          Place(entries, e.name, 1);
      }
      size_t end = Names.size();
      while (end > 0) {
        size_t begin = end - 1;
        while (begin > 0 && nameFrames_[begin - 1] == nameFrames_[end - 1])
          --begin;
        const int place = Placed(entries) + 1;
        for (size_t i = begin; i < end; ++i)
          Place(entries, Names[i], place);
        end = begin;
      }
      break;
    }
    case MatchKind::kScore:
      for (size_t i = 0; i < entries.size(); ++i) {
        if (!PartySlots::IsValid(slotOf[i]))
          continue;
        const int own = ColorCount[size_t(slotOf[i])];
        int higher = 0;
        for (int s : slotOf)
          higher += PartySlots::IsValid(s) && ColorCount[size_t(s)] > own ? 1 : 0;
        entries[i].score = own;
        entries[i].place = higher + 1;
      }
      break;
    case MatchKind::kTeam:
      for (size_t i = 0; i < entries.size(); ++i) {
        const int team = PartySlots::IsValid(slotOf[i]) ? PartySlots::TeamOf(slotOf[i]) : -1;
        if (team < 0)
          continue;
        const int own = TeamCount[size_t(team)], other = TeamCount[size_t(1 - team)];
        entries[i].score = own;
        entries[i].place = own >= other ? 1 : 2;
      }
      break;
    case MatchKind::kFinishingOrder:
      // The winner a match ended with outside a tournament, then the finishing order.
      for (size_t i = 0; i < entries.size(); ++i) {
        if (PartySlots::IsValid(slotOf[i]) && result_.winners[size_t(slotOf[i])] &&
            std::find(Names.begin(), Names.end(), entries[i].name) == Names.end())
          entries[i].place = 1;
      }
      for (const std::string& name : Names)
        Place(entries, name, Placed(entries) + 1);
      break;
  }
  PlaceTheRest(entries);
  std::stable_sort(entries.begin(), entries.end(),
                   [](const ResultEntry& a, const ResultEntry& b) { return a.place < b.place; });
  return entries;
}

}  // namespace sg
