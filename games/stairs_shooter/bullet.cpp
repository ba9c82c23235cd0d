/*
 * Moves a bullet along its direction each frame and turns the way it ends into a call on
 * BulletsManager. SetUp must come first, since it enters the bullet in the manager's list. Hits
 * and misses alike go to the manager, which calls Remove and decides whether the volley is over.
 */
#include "games/stairs_shooter/bullet.h"

#include "games/stairs_shooter/bullets_manager.h"
#include "games/stairs_shooter/stairs_keys.h"
#include "platform/core/game_object.h"
#include "platform/graphics/camera.h"
#include "platform/physics2d/collider2d.h"
#include "platform/physics2d/collision2d.h"
#include "platform/random/random.h"
#include "platform/time/time.h"

namespace sg::stairs {

// With a null origin the bullet keeps its own position and orientation; otherwise it starts at the
// origin.
void Bullet::SetUp(float dmg, Vec3 dir, float YSpread, GameObject* origin) {
  gunTransform = origin;
  damage = dmg;
  direction = dir;
  if (origin != nullptr) {
    orientation = origin->transform().eulerAngles();
    transform().SetPosition(origin->transform().position());
  }
  if (BulletsManager::instance)
    BulletsManager::instance->bullets.emplace_back(this);
  // The spread changes only the y component and the direction is not normalised again, so it
  // slightly alters the speed as well as the angle.
  direction.y += Random::Range(-YSpread, YSpread);
  if (GunshotParticle) {
    GameObject* flash =
        GunshotParticle.Instantiate(transform().position(), Quat::Euler(orientation));
    Destroy(flash, 2);
  }
}

void Bullet::Update() {
  if (removed)
    return;
  transform().SetPosition(transform().position() + direction * (Time::deltaTime() * bulletSpeed));
  age_ += Time::deltaTime();
  // Counts as a miss without an impact effect, because nothing was struck.
  if ((age_ > maxLifetime || OutOfView()) && BulletsManager::instance)
    BulletsManager::instance->OnBulletHitGround(*this, false);
}

bool Bullet::OutOfView() const {
  const Camera* camera = Camera::main();
  if (camera == nullptr)
    return false;
  const Vec3 viewport = camera->WorldToViewportPoint(transform().position());
  // The viewport runs from 0 to 1, so a viewMargin of 1 widens it by 0.1 on each side: x = 1.05 is
  // still in view, x = 1.15 is not.
  const float margin = viewMargin / 10.0f;
  return viewport.z < 0 || viewport.x < -margin || viewport.x > 1 + margin ||
         viewport.y < -margin || viewport.y > 1 + margin;
}

void Bullet::OnCollisionEnter2D(const Collision2D& collision) {
  if (removed || collision.contacts.empty() || collision.collider == nullptr)
    return;
  BulletsManager* manager = BulletsManager::instance;
  if (manager == nullptr)
    return;
  const GameObject& hit = collision.collider->gameObject();
  if (hit.CompareTag(kEnemyBodyTag)) {
    manager->OnBulletHitBody(*this);
  } else if (hit.CompareTag(kEnemyHeadTag)) {
    manager->OnBulletHitHead(*this);
  } else if (hit.CompareTag(kUntaggedTag)) {
    manager->OnBulletHitGround(*this, true);
  } else if (hit.CompareTag(kBoundsTag)) {
    manager->OnBulletHitGround(*this, false);
  }
}

void Bullet::Remove() {
  if (removed)
    return;
  // Set before the object is deactivated and destroyed, so a later Update, collision or second
  // Remove returns at once.
  removed = true;
  gameObject().SetActive(false);
  Destroy(&gameObject());
}

}  // namespace sg::stairs
