/*
 * Works out damage from tags alone and keeps no state.
 */
#include "party/minigames/ninja/ninja_damage.h"

#include "party/minigames/ninja/ninja_tags.h"

namespace sg {

std::optional<float> HitDamage(std::string_view otherTag, std::string_view myTag,
                               float partDamage) {
  // Must precede the team weapon test, which would also accept the ninja's own weapon:
  // "RedTeamWeapon" against "RedTeam" ends here.
  if (otherTag == myTag || otherTag == ninja_tags::WeaponTag(myTag))
    return std::nullopt;
  if (otherTag == ninja_tags::kHazard)
    return partDamage * 3;
  if (ninja_tags::IsTeamWeapon(otherTag))
    return partDamage;
  return std::nullopt;
}

}  // namespace sg
