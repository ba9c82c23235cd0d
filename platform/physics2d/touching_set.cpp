/*
 * Collects contact pairs in two stages: Add appends to the raw lists, and Finish sorts and merges
 * those into the lists that readers see. Finish appends without emptying anything, so Clear has to
 * come before the next round.
 */
#include "platform/physics2d/touching_set.h"

#include <algorithm>
#include <utility>

#include "platform/physics2d/collider2d.h"

namespace sg {

void TouchingSet::Clear() {
  raw_.clear();
  rawSamples_.clear();
  entries_.clear();
  samples_.clear();
}

void TouchingSet::Add(Collider2D* x, Collider2D* y, bool trigger, const ContactSample* samples,
                      int count) {
  // Ids 9 and 4 are stored as a = 4, b = 9, with the normals flipped to still point from `a` to
  // `b`.
  const bool swap = y->instanceId() < x->instanceId();
  Entry e;
  e.a = swap ? y : x;
  e.b = swap ? x : y;
  e.idA = e.a->instanceId();
  e.idB = e.b->instanceId();
  e.trigger = trigger;
  e.first = uint32_t(rawSamples_.size());
  e.count = uint32_t(count);
  for (int i = 0; i < count; ++i) {
    ContactSample s = samples[i];
    if (swap)
      s.normal = -s.normal;
    rawSamples_.push_back(s);
  }
  raw_.push_back(e);
}

void TouchingSet::Finish() {
  // Only entries move; their `first` still indexes rawSamples_. Stability keeps a pair's samples
  // in the order they were added.
  std::stable_sort(raw_.begin(), raw_.end(), [](const Entry& l, const Entry& r) {
    return PairLess(l.idA, l.idB, l.trigger, r.idA, r.idB, r.trigger);
  });
  for (size_t i = 0; i < raw_.size();) {
    Entry merged = raw_[i];
    merged.first = uint32_t(samples_.size());
    merged.count = 0;
    size_t j = i;
    for (; j < raw_.size() && raw_[j].idA == merged.idA && raw_[j].idB == merged.idB &&
           raw_[j].trigger == merged.trigger;
         ++j) {
      // Copied so that one range covers the merged pair: raw entries with 2 and 1 samples give a
      // count of 3.
      for (uint32_t k = 0; k < raw_[j].count; ++k)
        samples_.push_back(rawSamples_[raw_[j].first + k]);
      merged.count += raw_[j].count;
    }
    entries_.push_back(merged);
    i = j;
  }
}

}  // namespace sg
