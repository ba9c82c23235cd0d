/*
 * Snapshots the local poses from an object upwards and later compares them link by link; Matches
 * expects the same `stop` as Capture.
 */
#include "platform/physics2d/transform_chain.h"

#include "platform/core/transform.h"

namespace sg {

void TransformChain::Capture(const Transform& t, const Transform* stop) {
  links_.clear();
  for (const Transform* at = &t; at != nullptr && at != stop; at = at->parent())
    links_.push_back(
        {at, at->localChangeStamp(), at->localPosition(), at->localRotation(), at->localScale()});
}

bool TransformChain::Matches(const Transform& t, const Transform* stop) const {
  size_t i = 0;
  for (const Transform* at = &t; at != nullptr && at != stop; at = at->parent(), ++i) {
    if (i == links_.size())
      return false;
    const Link& link = links_[i];
    if (link.transform == at && link.stamp == at->localChangeStamp())
      continue;  // not written since: the same values
    // A new stamp with equal values still matches, but the stored stamp stays old, so that link is
    // compared by value every time.
    if (link.transform != at || !(link.position == at->localPosition()) ||
        !(link.rotation == at->localRotation()) || !(link.scale == at->localScale()))
      return false;
  }
  // Catches a chain that became shorter: 3 captured links but only 2 walked.
  return i == links_.size();
}

}  // namespace sg
