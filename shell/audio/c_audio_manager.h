#pragma once

#include "platform/core/component.h"

namespace sg {

// Keeps its object (the music object "AudioManager") across scene loads. Whoever leaves the
// game that owns it destroys the object by name (the Arena brawler's back routes do).
class CAudioManager : public Component {
 public:
  void Start() override;
};

}  // namespace sg
