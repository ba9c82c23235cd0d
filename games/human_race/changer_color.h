#pragma once

#include <vector>

#include "games/human_race/runner_colors.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/graphics/material.h"
#include "platform/math/color.h"

namespace sg {

class AudioSource;
class Service;

// The menu's colour chooser: ten colours for the preview figure, the first always unlocked and
// the others unlocked by a rewarded video (request 2). A locked colour can be chosen and shown;
// the play button then refuses to start.
class ChangerColor : public Component {
 public:
  static constexpr int kVideoUnlock = 2;
  static Ref<ChangerColor> instance;

  ChangerColor();

  Ref<GameObject> body;
  Ref<GameObject> clothing;
  Ref<GameObject> hair;
  Ref<GameObject> lockBtn;
  Ref<GameObject> videoBtn;
  Ref<AudioSource> buttonAudio;
  std::vector<Color> color{kRunnerColors.begin(), kRunnerColors.end()};
  std::vector<MaterialPtr> materials;
  Ref<Service> service;

  void Start() override;
  void Left();
  void Right();
  // Shows the lock overlay exactly when colour `index` is locked.
  void IsUnlock(int index);
  // Asks for rewarded video 2 for the colour chosen now.
  void Buy();

 private:
  void Choose(int index);
  void Paint(int index);
};

// Every material of a figure's body, clothing and hair, in that order (their own instances).
std::vector<MaterialPtr> CollectFigureMaterials(GameObject* body, GameObject* clothing,
                                                GameObject* hair);

}  // namespace sg
