#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/prefab.h"
#include "platform/core/ref.h"

namespace sg::stairs {

// The looks a normal enemy may take, and the dust puff of a climbing hop.
class CharacterManager : public Component {
 public:
  static Ref<CharacterManager> instance;
  std::vector<Prefab> CharactersGraphics;
  Prefab walkparticleTemplate;

  void Awake() override { instance = this; }
  Prefab GetRandomChar() const;
};

}  // namespace sg::stairs
