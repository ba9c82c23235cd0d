/*
 * Holds the state and the frame steps that the tanks share. Start fills the store and picks a spin
 * direction; after it, OnEnable treats an enable as a respawn. A subclass's Update calls the
 * protected steps to reload, spin or drive, fire, and run the bonus. IsBonus and RandomBonus tie
 * these together: while IsBonus is set the bonus runs, and once it clears, the RandomBonus left
 * behind tells UpdateBonus what to undo.
 */
#include "party/minigames/tanks/tank_core.h"

#include <cmath>

#include "party/minigames/tanks/flag_game_controller.h"
#include "party/minigames/tanks/tank_game_controller.h"
#include "party/minigames/tanks/tank_tags.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/physics2d/collider2d.h"
#include "platform/random/random.h"

namespace sg {

namespace {
constexpr float kIdleVolume = 0.05f;
constexpr float kDriveVolume = 0.3f;
constexpr float kDrivePitch = 1.5f;

}  // namespace

void TankCore::Awake() {
  if (GameObject* camera = GameObject::Find("Main Camera"))
    FlagController = camera->GetComponent<FlagGameController>();
  if (!IsCaptureFlag)
    StartTag = std::string(tank_tags::kPlayer);
}

void TankCore::Start() {
  BulletCount = kMaxShells;
  StartScale = transform().localScale();
  if (FireSource && TankSound) {
    FireSource->clip = TankSound;
    FireSource->SetLoop(true);
    FireSource->SetVolume(kIdleVolume);
    FireSource->Play();
  }
  RandomSpeed = Random::Range(1, 3);
  curSpeed = RandomSpeed == 1 ? Speed : -Speed;
  // Set only now because the respawn path in OnEnable may call StartShield, which needs the
  // StartScale captured above.
  IsReset = true;
  OnTankStart();
}

void TankCore::OnEnable() {
  // Done before the IsReset test, so a tank switched off while carrying the flag comes back
  // without it.
  IsGetFlag = false;
  SetActive(Flag, false);
  if (!IsReset)
    return;
  // Every enable after the first start is a respawn.
  BulletCount = kMaxShells;
  OnRespawn();
  if (Deathmatch)
    StartShield();
}

void TankCore::StartShield() {
  RandomBonus = kShield;
  transform().SetLocalScale(StartScale);
  SetActive(Shield, true);
  // While untagged, the tank no longer matches PlayerTag in a bot's Sensors, so bots do not stop
  // for it or charge it. UpdateBonus gives StartTag back.
  gameObject().SetTag(std::string(tank_tags::kUntagged));
  IsBonus = true;
  BonusTimer = 0;
}

void TankCore::ShowIcons(int count) {
  // A count of 3 shows icons 0 to 2; zero or a bot's negative count hides them all.
  for (int i = 0; i < kMaxShells; ++i)
    SetActive(Bullet[size_t(i)], i < count);
}

void TankCore::UpdateShellStore(float dt) {
  if (BulletCount < kMaxShells) {
    ShowIcons(BulletCount);
    BulletTimer += dt;
    // Shells come back one at a time: from 2 in store, a full store takes three waits of 1.5 s, if
    // nothing is fired.
    if (BulletTimer >= kReloadSeconds) {
      ++BulletCount;
      BulletTimer = 0;
    }
    return;
  }
  BulletCount = kMaxShells;
  BulletTimer = 0;
  ShowIcons(kMaxShells);
}

void TankCore::SetEngine(float volume, float pitch) {
  if (!FireSource)
    return;
  FireSource->SetVolume(volume);
  FireSource->SetPitch(pitch);
}

void TankCore::SpinOrDrive(float dt, bool drive) {
  Transform& t = transform();
  // With neither spin nor drive the tank stands still and the engine keeps its last sound.
  if (IsRotation) {
    SetEngine(kIdleVolume, 1);
    t.Rotate({0, 0, curSpeed * dt});
  } else if (drive) {
    SetEngine(kDriveVolume, kDrivePitch);
    t.SetPosition(t.position() + t.right() * (Movespeed * dt));
  }
}

// A press calls this while it stops the spin, so the new direction shows only after the release.
void TankCore::ReverseSpin() {
  if (RandomSpeed == 1) {
    RandomSpeed = 2;
    curSpeed = -Speed;
  } else {
    RandomSpeed = 1;
    curSpeed = Speed;
  }
}

void TankCore::Place(const Prefab& prefab, const Ref<GameObject>& at) {
  if (!prefab || !at)
    return;
  GameObject* copy = prefab.Instantiate(at->transform().position(), at->transform().rotation());
  if (copy)
    copy->SetName(gameObject().name());
}

void TankCore::Fire(float dt, bool recoil) {
  // RandomBonus is still kLaser for a step after the time runs out, so IsBonus is tested too. The
  // laser spends no shells.
  if (IsBonus && RandomBonus == kLaser) {
    Play(LaserShootSound);
    for (const Ref<GameObject>& muzzle : LaserTransform)
      Place(Laser, muzzle);
  } else {
    // The store is not checked here: a caller that must not fire when empty has to test
    // BulletCount first.
    --BulletCount;
    Play(ShotFiring);
    Place(Shell, BulletTransform);
  }
  // Reads MoveTimer, so the caller may reset it only after this call. The kick undoes one frame of
  // driving: 0.1 units at speed 5 and a 0.02 s frame.
  if (recoil && MoveTimer >= kRecoilAfter) {
    Transform& t = transform();
    t.SetPosition(t.position() - t.right() * (Movespeed * dt));
  }
  IsShoot = false;
}

void TankCore::UpdateBonus(float dt) {
  Transform& t = transform();
  if (IsBonus) {
    BonusTimer += dt;
    // With the default rate this closes about a tenth of the remaining gap per second, so ten
    // seconds bring a scale of 1 to about 0.75.
    if (BonusTimer <= kBonusSeconds && RandomBonus == kShrink)
      t.SetLocalScale(Vec3::Lerp(t.localScale(), NewScale, scalingRate * dt * 2));
    if (BonusTimer > BonusLength()) {
      BonusTimer = 0;
      IsBonus = false;
    }
    return;
  }
  switch (RandomBonus) {
    case kShrink:
      t.SetLocalScale(Vec3::Lerp(t.localScale(), StartScale, scalingRate * dt * 2));
      // A Lerp by a small share only creeps towards its target, so the last bit is snapped. Until
      // then RandomBonus stays kShrink and this case runs again each frame.
      if ((t.localScale() - StartScale).Length() < kScaleTolerance) {
        t.SetLocalScale(StartScale);
        RandomBonus = kNoBonus;
      }
      break;
    case kShield:
      if (!Deathmatch)
        Play(ShieldOffSound);
      SetActive(Shield, false);
      gameObject().SetTag(StartTag);
      RandomBonus = kNoBonus;
      break;
    case kLaser:
      Play(LaserBonusSound);
      SetActive(TankHead[1], false);
      SetActive(TankHead[0], true);
      RandomBonus = kNoBonus;
      break;
    default:
      break;
  }
}

void TankCore::OnTriggerEnter2D(Collider2D& other) {
  GameObject& object = other.gameObject();
  if (object.CompareTag(tank_tags::kBox)) {
    CollectBox(object);
    return;
  }
  if (!FlagTag.empty() && object.CompareTag(FlagTag) && object.activeInHierarchy()) {
    Play(powerUp);
    object.SetActive(false);
    IsGetFlag = true;
    SetActive(Flag, true);
    return;
  }
  if (!MyBaseTag.empty() && IsGetFlag && object.CompareTag(MyBaseTag) && FlagController) {
    IsGetFlag = false;  // one flag brings one goal, however long the tank sits on its base
    SetActive(Flag, false);
    if (isRed)
      ++FlagController->RedGoals;
    else
      ++FlagController->BlueGoals;
    FlagController->GameOver();
  }
}

void TankCore::CollectBox(GameObject& box) {
  // A box touched by two tanks in one step is still here for the second contact, but only the
  // first may collect it.
  if (box.isDestroyPending())
    return;
  // A tank with a bonus running still uses up the box, but gets nothing new from it.
  if (!IsBonus) {
    if (StarEffect)
      StarEffect.Instantiate(transform().position(), transform().rotation());
    StartBonus(Random::Range(1, 4));
  }
  Destroy(&box);
}

void TankCore::StartBonus(int bonus) {
  RandomBonus = bonus;
  switch (RandomBonus) {
    case kLaser:
      Play(LaserBonusSound);
      // The tank may still be growing back from a shrink. Replacing RandomBonus ends that, so the
      // size is restored at once.
      transform().SetLocalScale(StartScale);
      SetActive(TankHead[0], false);
      SetActive(TankHead[1], true);
      break;
    case kShrink:
      Play(ToySound);
      break;
    default:
      RandomBonus = kShield;
      Play(ShieldOnSound);
      transform().SetLocalScale(StartScale);
      SetActive(Shield, true);
      gameObject().SetTag(std::string(tank_tags::kUntagged));
      break;
  }
  IsBonus = true;
  BonusTimer = 0;
}

void TankCore::DestroyTank() {
  // Two projectiles in one step both report the hit: the tank goes once.
  if (destroyed_ || gameObject().isDestroyPending())
    return;
  destroyed_ = true;
  if (GameObject* camera = GameObject::Find("Main Camera")) {
    if (auto* game = camera->GetComponent<TankGameController>())
      game->AddName(gameObject().name());
  }
  ShowIcons(0);  // the player's corner shows the tank is out
  // Detached before the Destroy below, which would otherwise take the trails along as children of
  // the tank.
  for (const Ref<GameObject>& trail : Trails) {
    if (trail)
      trail->transform().SetParent(nullptr);
  }
  const Vec3 at = transform().position();
  const Quat turn = transform().rotation();
  if (TankBody)
    TankBody.Instantiate(at, turn);
  if (BigExplosion)
    BigExplosion.Instantiate(at, turn);
  Destroy(&gameObject());
}

void TankCore::Play(const ClipPtr& clip) {
  if (Source && clip)
    Source->PlayOneShot(clip);
}

}  // namespace sg
