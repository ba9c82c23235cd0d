#pragma once

#include <string>
#include <vector>

#include "common/casual/shop_ledger.h"
#include "platform/core/component.h"
#include "platform/core/prefab.h"
#include "platform/core/ref.h"
#include "platform/time/routine.h"

namespace sg::stairs {

class GunShooter;

// The climber's gun: it sweeps its aim up and down by itself while the player aims, a tap fires
// one volley, and it swaps itself for the shop's gun in use.
class PlayerGun : public Component {
 public:
  static Ref<PlayerGun> instance;

  Ref<GameObject> gunTip;
  Ref<GameObject> gunLine;
  Ref<GameObject> gunTransform;  // the rotating gun
  bool tilting = false;
  float lerper = 0;
  float lerperTime = 1.35f;
  float maxGunAngle = 45;
  Ref<GunShooter> shooter;
  Prefab UsedGun;
  // The shop's row and the gun each item mounts, in the same order.
  std::vector<casual::ShopItemInfo> shopItems;
  std::vector<Prefab> linkedGuns;

  void Awake() override;
  void Update() override;

  void Shot();
  // The autopilot's trigger: a shot when aiming, nothing otherwise.
  void RequestShot();
  void ResetGun();
  void SetTilting(bool val);
  void LerpGun(bool goMax);
  bool isAiming() const;
  void ChangeGun(const Prefab& gun);
  int bulletDamage() const;
  // Where the muzzle points: the aim line's right axis, turned round when the climber stands
  // right of the middle.
  Vec3 AimDirection() const;
  // The gun that the shop's item in use mounts (null when the item has none).
  Prefab LinkedGunInUse() const;

 private:
  Routine Sweep();
  static bool TapThisFrame();
  RoutineHandle sweep_;
  bool shotThisAim_ = false;
};

}  // namespace sg::stairs
