#pragma once

#include <string_view>

#include "platform/core/component.h"

namespace sg {

// Generic loaders that scene buttons may bind.
class LevelLoader : public Component {
 public:
  LevelLoader();
  void Reload();              // build index 0
  void LoadLevel(int index);  // the given build index
};

class RandomLevel : public Component {
 public:
  RandomLevel();
  // A random build index from 1 up to, not including, the smaller of the Human race's
  // "Next Level" (default 2) and 5.
  void LoadRandomLevel();
};

}  // namespace sg
