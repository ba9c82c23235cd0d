#pragma once

#include <array>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {

class AudioSource;

// A trigger across the track that honks once per race: the first car through picks one of the
// three horns, or (one time in four) none. A car is any collider of an object tagged "Player":
// the car's own, or its "Wheels" collider under it.
class CarHorn : public Component {
 public:
  std::array<ClipPtr, 3> Horns;
  Ref<AudioSource> Source;
  bool IsHorn = false;  // has honked (or stayed silent) already

  void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace sg
