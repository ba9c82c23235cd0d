#pragma once

#include "games/crowd/crowd_rules.h"
#include "games/crowd/group_data.h"

namespace sg {
class Collider;
class Follower;
}  // namespace sg

namespace sg::crowd_contacts {

// The follower touched through `other`: its object's tag holds "Followers" and it carries one.
Follower* TouchedFollower(Collider& other);

// One contact of a member of `mine` (its leader, or one of its followers) with `touched`, and
// everything it does: counts, markers, the follower's new group, an elimination.
crowd_rules::ContactOutcome Touch(crowd_rules::Toucher who, bool ready, const GroupRef& mine,
                                  Follower& touched);

}  // namespace sg::crowd_contacts
