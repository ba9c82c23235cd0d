/*
 * Turns a collision on this part's own collider into damage for its ninja, then shows it with a
 * flash, a spark and a push. All of that depends on HitDamage returning a value, so harmless
 * contacts have no effect. The flash is ended later by HideWhite, which is invoked by name.
 */
#include "party/minigames/ninja/part_script.h"

#include "party/minigames/ninja/hit_effect.h"
#include "party/minigames/ninja/ninja_damage.h"
#include "party/minigames/ninja/ninja_script.h"
#include "platform/core/game_object.h"
#include "platform/physics3d/collider.h"
#include "platform/physics3d/collision.h"
#include "platform/physics3d/rigidbody.h"

namespace sg {

PartScript::PartScript() {
  Expose("HideWhite", [this] { HideWhite(); });
}

void PartScript::OnCollisionEnter(const Collision& collision) {
  if (collision.gameObject == nullptr || collision.contacts.empty())
    return;
  const ContactPoint& contact = collision.contacts.front();
  if (contact.thisCollider == nullptr || &contact.thisCollider->gameObject() != &gameObject())
    return;
  if (!ninja || ninja->knockedOut())
    return;
  const std::optional<float> damage = HitDamage(collision.gameObject->tag(), MyTag, Damage);
  if (!damage)
    return;
  ninja->TakeHit(*damage);
  if (WhiteLayer) {
    WhiteLayer->SetActive(true);
    // Dropping the pending call gives each hit a full flash: after hits at 0 s and 0.2 s the part
    // stays white until 0.5 s, not 0.3 s.
    CancelInvoke("HideWhite");
    Invoke("HideWhite", kFlashSeconds);
  }
  hitEffect.Instantiate(contact.point, FromUpTo(contact.normal));
  if (collision.rigidbody != nullptr) {
    const Vec3 at = transform().position();
    const Vec3 away = contact.point - Vec3{at.x, at.y, 0};
    if (away.SqrLength() > 1e-8f)
      collision.rigidbody->AddForce(away.Normalized() * force);
  }
}

void PartScript::HideWhite() {
  if (WhiteLayer)
    WhiteLayer->SetActive(false);
}

}  // namespace sg
