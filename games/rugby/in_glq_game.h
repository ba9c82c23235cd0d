#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {

class GLQGameManager;
class Text;

// The match screen: the clock and both scores.
class InGLQGame : public Component {
 public:
  static inline Ref<InGLQGame> instance;

  Ref<GLQGameManager> gmScript;
  Ref<Text> teamAScoreTxt;
  Ref<Text> teamBScoreTxt;
  Ref<Text> timerTxt;

  void Awake() override { instance = this; }
  void Update() override;
};

}  // namespace sg
