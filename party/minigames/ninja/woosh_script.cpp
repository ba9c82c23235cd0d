/*
 * Handles a sword meeting another team's sword: a sound from the owner's audio source, a spark at
 * the first contact and a push on the other body.
 */
#include "party/minigames/ninja/woosh_script.h"

#include "party/minigames/ninja/hit_effect.h"
#include "party/minigames/ninja/ninja_script.h"
#include "party/minigames/ninja/ninja_tags.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/physics3d/collision.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/random/random.h"

namespace sg {

void WooshScript::OnCollisionEnter(const Collision& collision) {
  if (collision.gameObject == nullptr || collision.contacts.empty())
    return;
  const std::string& tag = collision.gameObject->tag();
  // Drops contacts with the own team's parts and weapons, and with whatever is not a team's
  // weapon, such as another ninja's body.
  if (tag == MyTag || tag == ninja_tags::WeaponTag(MyTag) || !ninja_tags::IsTeamWeapon(tag))
    return;
  if (ninja && ninja->Source) {
    const ClipPtr& ring = Random::Range(0, 2) == 0 ? ninja->WHOOSH1 : ninja->WHOOSH2;
    if (ring)
      ninja->Source->PlayOneShot(ring);
  }
  const ContactPoint& contact = collision.contacts.front();
  hitEffect.Instantiate(contact.point, FromUpTo(contact.normal));
  if (collision.rigidbody != nullptr) {
    const Vec3 at = transform().position();
    const Vec3 away = contact.point - Vec3{at.x, at.y, 0};
    // Below 0.0001 units there is no usable direction to normalise. Otherwise the push has the
    // strength `force` however far out the blades met.
    if (away.SqrLength() > 1e-8f)
      collision.rigidbody->AddForce(away.Normalized() * force);
  }
}

}  // namespace sg
