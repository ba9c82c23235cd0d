#pragma once

#include "platform/core/component.h"
#include "platform/core/prefab.h"
#include "platform/core/ref.h"
#include "platform/time/routine.h"

namespace sg {
class AudioSource;
}

namespace sg::stairs {

// One gun: what its volley fires. The guns differ only in these values and their pictures.
class GunShooter : public Component {
 public:
  Prefab bulletTemplate;
  float numberOfShots = 2;  // shots are fired while the shot index is below it
  float delayBetweenShots = 0.1f;
  int bulletDamage = 3;
  float ySpread = 0.1f;
  Ref<GameObject> line;      // the aim line
  Ref<GameObject> tip;       // the muzzle marker
  Ref<GameObject> graphics;  // the gun's picture
  Ref<GameObject> mirror;    // what turns round with the figure: picture, muzzle and line
  Ref<AudioSource> sound;

  // Starts the volley.
  void Shot();
  // Shots the volley fires: `numberOfShots` rounded up.
  int shotCount() const;

 private:
  Routine Volley();
};

}  // namespace sg::stairs
