#pragma once

#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"

namespace sg {

// Plays one of `clips`, drawn with equal odds, when it wakes (a pop-up's jingle).
class RandomSound : public Component {
 public:
  std::vector<ClipPtr> clips;

  void Awake() override;
};

}  // namespace sg
