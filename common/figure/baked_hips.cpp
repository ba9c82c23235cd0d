/*
 * Holds one process-wide table of baked hip heights, sorted when it is set so that lookups can use
 * binary search, and an optional sink that collects newly worked out ones. Neither is guarded by a
 * lock.
 */
#include "common/figure/baked_hips.h"

#include <algorithm>

namespace sg::figure {

namespace {

std::vector<BakedHips>& Table() {
  static std::vector<BakedHips> table;
  return table;
}

std::vector<BakedHips>*& Sink() {
  static std::vector<BakedHips>* sink = nullptr;
  return sink;
}

// Orders by a, then by b; the sort and the search must both use this order.
bool KeyBefore(const HipsKey& x, const HipsKey& y) {
  return x.a != y.a ? x.a < y.a : x.b < y.b;
}

}  // namespace

void UseBakedHips(std::vector<BakedHips> table) {
  std::sort(table.begin(), table.end(),
            [](const BakedHips& x, const BakedHips& y) { return KeyBefore(x.key, y.key); });
  // Replaces the whole earlier table, so pointers from FindBakedHips must not be kept across this
  // call.
  Table() = std::move(table);
}

const BakedHips* FindBakedHips(const HipsKey& key) {
  const std::vector<BakedHips>& table = Table();
  const auto it = std::lower_bound(
      table.begin(), table.end(), key,
      [](const BakedHips& entry, const HipsKey& k) { return KeyBefore(entry.key, k); });
  // lower_bound stops at the first entry not before the key, which may be another key's, hence the
  // equality test.
  return it != table.end() && it->key == key ? &*it : nullptr;
}

// The vector stays the caller's and must live until another sink or null is set.
void RecordHips(std::vector<BakedHips>* sink) {
  Sink() = sink;
}

void NoteWorkedOutHips(const BakedHips& hips) {
  if (Sink() != nullptr)
    Sink()->push_back(hips);
}

}  // namespace sg::figure
