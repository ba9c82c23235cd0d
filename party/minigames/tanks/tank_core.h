#pragma once

#include <array>
#include <string>
#include <vector>

#include "party/framework/party_participant.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/prefab.h"
#include "platform/core/ref.h"
#include "platform/math/vec.h"

namespace sg {

class AudioSource;
class Collider2D;
class FlagGameController;
class GameObject;
class TankGameController;

// What the human tank (`TankScript`) and the bot tank (`TankAI`) share: the shell store and its
// icons, spinning and driving, firing shells or the laser, the bonus box and its three bonuses,
// the flag contacts of capture the flag, destruction and re-enabling (respawns).
//
// A tank spins on the spot (`IsRotation`) until its button goes down; then it drives along its
// local x axis until the button goes up. Every press reverses the spin and, with a shell in store
// or the laser running, fires. `IsSMove` (set by the match) gates pressing and driving; spinning
// never waits for it, so the tanks already turn during the start countdown.
//
// The tank's name ("PlayerRed"...) is its identity: every projectile it fires carries it, so a
// projectile never hits its own shooter or the shooter's other projectiles.
class TankCore : public PartyParticipant {
 public:
  static constexpr int kMaxShells = 5;
  static constexpr float kReloadSeconds = 1.5f;
  static constexpr float kBonusSeconds = 10;
  static constexpr float kDeathmatchBonusSeconds = 2.5f;
  static constexpr float kRecoilAfter = 0.15f;  // a shot only kicks a tank that drove this long
  // How close counts as "back to its size" once the shrink ends.
  static constexpr float kScaleTolerance = 1e-3f;

  enum Bonus { kNoBonus = 0, kShrink = 1, kLaser = 2, kShield = 3 };

  // Capture the flag (empty tags never match, so the other games ignore these).
  bool isRed = false;
  Ref<FlagGameController> FlagController;
  Ref<GameObject> Flag;  // the flag marker shown while carrying
  bool IsGetFlag = false;
  std::string FlagTag;
  std::string MyBaseTag;
  ClipPtr powerUp;
  std::string StartTag;  // the tag a shield gives back
  bool IsCaptureFlag = false;

  float MoveTimer = 0;
  std::array<Ref<GameObject>, kMaxShells> Bullet;  // the shell icons
  int BulletCount = kMaxShells;
  float BulletTimer = 0;
  Ref<GameObject> Shield;
  Vec3 StartScale{1, 1, 1};
  float scalingRate = 0.05f;
  Vec3 NewScale{0.6f, 0.6f, 0.6f};
  std::array<Ref<GameObject>, 2> TankHead;  // [0] cannon, [1] laser
  Prefab StarEffect;
  Prefab Laser;
  std::array<Ref<GameObject>, 2> LaserTransform;
  ClipPtr LaserShootSound, LaserBonusSound, ShieldOnSound, ShieldOffSound, ToySound;
  float BonusTimer = 0;
  int RandomBonus = kNoBonus;
  bool IsBonus = false;
  std::vector<Ref<GameObject>> Trails;
  Prefab TankBody;  // the wreck
  Prefab BigExplosion;
  Prefab Shell;
  Ref<GameObject> BulletTransform;
  float Speed = 140;  // degrees per second
  float curSpeed = 140;
  int RandomSpeed = 1;  // 1: +Speed, 2: -Speed
  bool IsRotation = true;
  float Movespeed = 5;
  ClipPtr TankSound;
  Ref<AudioSource> Source;
  bool IsShoot = false;
  ClipPtr ShotFiring;
  Ref<AudioSource> FireSource;
  bool IsReset = false;
  bool Deathmatch = false;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnTriggerEnter2D(Collider2D& other) override;

  void Go() { IsSMove = true; }
  // Hit by a projectile in the tank battle: the wreck stays, the tank goes (once).
  void DestroyTank();
  bool destroyed() const { return destroyed_; }
  // Starts a bonus (a box's draw): shrink, laser or shield for the bonus length.
  void StartBonus(int bonus);
  float BonusLength() const { return Deathmatch ? kDeathmatchBonusSeconds : kBonusSeconds; }

 protected:
  // The frame steps, in the order the tanks run them.
  void UpdateShellStore(float dt);
  void SpinOrDrive(float dt, bool drive);
  void Fire(float dt, bool recoil);
  void UpdateBonus(float dt);
  void ReverseSpin();
  // The bot's extra set-up when it starts, and its own reset on a respawn.
  virtual void OnTankStart() {}
  virtual void OnRespawn() {}

 private:
  void CollectBox(GameObject& box);
  void StartShield();
  void Place(const Prefab& prefab, const Ref<GameObject>& at);
  void Play(const ClipPtr& clip);
  void ShowIcons(int count);
  void SetEngine(float volume, float pitch);

  bool destroyed_ = false;
};

}  // namespace sg
