/*
 * Drives volleys by hand: StartVolley announces the shots, each LaunchBullet supplies one, and
 * WaitForAim runs frames until the next aim.
 */
#include "chiji_fixture.h"

#include "games/stairs_shooter/bullets_manager.h"
#include "games/stairs_shooter/game_engine.h"

namespace sg::testing {

void ChijiFixture::StartVolley(int shots) {
  // A failure here returns from this helper only; the calling test runs on.
  ASSERT_EQ(status(), stairs::Status::aiming);
  stairs::GameEngine::instance->OnCharacterShot();
  stairs::BulletsManager::instance->ExpectShots(shots);
}

stairs::Bullet& ChijiFixture::LaunchBullet() {
  GameObject* go = stairs_scene::BulletTemplate().Instantiate();
  auto* bullet = go->GetComponent<stairs::Bullet>();
  stairs::BulletsManager::instance->ShotFired();
  bullet->SetUp(3, {0, 0, 0}, 0, nullptr);
  go->transform().SetPosition(Vec3{3.8f, player().transform().position().y + 1.5f, 0});
  return *bullet;
}

void ChijiFixture::WaitForAim(double limitSeconds) {
  // A limit of 1.5 allows 90 frames; running out fails nothing, so the status still needs
  // checking.
  for (int frame = 0; frame < int(limitSeconds * 60) && status() != stairs::Status::aiming; ++frame)
    Frame();
}

}  // namespace sg::testing
