#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/math/vec.h"
#include "platform/time/routine.h"

namespace sg {

class GLQGameManager;
class Service;

// The screens of the match: 0 the start menu, 1 the match, 2 the result. Once the clock has run
// out the result screen stays up, with its two effects in front of the main camera.
class CanvasScript : public Component {
 public:
  static inline Ref<CanvasScript> instance;

  bool startGame = false;
  std::vector<Ref<GameObject>> panels;
  Ref<GLQGameManager> gmScript;
  Ref<GameObject> Center;
  Ref<GameObject> CenterTwo;
  Vec3 offset;
  Ref<GameObject> videoReward;
  Ref<GameObject> videoReward2;
  Ref<Service> service;

  static constexpr int kMenuPanel = 0, kMatchPanel = 1, kResultPanel = 2;
  static constexpr float kSecondEffectDelay = 2.3f;

  CanvasScript();
  void Awake() override;
  void Start() override;
  void Update() override;

  void ActivatingPanels(int p);
  void OnVideoRewardBtnClick();
  void OnBackBtnClick();
  bool panelShown(int p) const;

 private:
  Routine ShowSecondEffect();
  bool secondEffectStarted_ = false;
};

}  // namespace sg
