#pragma once

#include <optional>
#include <string_view>

namespace sg {

// What a collider tagged `otherTag` takes off a ninja of team `myTag` when it hits one of its
// parts worth `partDamage`: nothing (nullopt) for the ninja's own parts and weapons and for
// anything that is neither a weapon nor a hazard; the part's damage for another team's weapon;
// three times that for a hazard (a throwing star).
std::optional<float> HitDamage(std::string_view otherTag, std::string_view myTag, float partDamage);

}  // namespace sg
