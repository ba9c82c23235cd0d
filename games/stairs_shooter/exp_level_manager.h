#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {
class Text;
}

namespace sg::stairs {

// The level number, kept in the store under "CurrentLevel" (1 on a fresh install), and its
// caption.
class ExpLevelManager : public Component {
 public:
  static Ref<ExpLevelManager> instance;
  Ref<Text> levelText;

  void Awake() override { instance = this; }
  void Update() override;

  static int level();
  static void SetLevel(int value);
  static std::string Caption(int level);  // "第 N 关"
};

}  // namespace sg::stairs
