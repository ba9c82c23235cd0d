#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/math/color.h"

namespace sg {

class ParticleSystem;

// A follower's burst when it joins a group: the main puff, its "ember" and "smoke", all in the
// group's colour.
class ParticleController : public Component {
 public:
  Ref<ParticleSystem> main;
  Ref<ParticleSystem> ember;
  Ref<ParticleSystem> smoke;

  void PlayParticle(Color colour);
};

}  // namespace sg
