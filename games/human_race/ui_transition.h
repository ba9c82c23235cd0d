#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {

class Animator;
class Text;

// Scene changes of the Human race with a fade: play (the next level scene, once the chosen colour
// is unlocked) and back to the menu. Also shows the level caption.
class UI_Transition : public Component {
 public:
  static constexpr float kFadeSeconds = 0.66f;
  static constexpr char kLockedToast[] = "该角色未解锁";

  UI_Transition();

  Ref<Animator> anim;  // trigger "Fade"
  int lastLevel = 10;  // nothing reads it
  Ref<Text> text;

  void Start() override;
  void LoadRandomLevel();
  void LoadLevel(int ignored);

 private:
  Routine LoadAfterFade(std::string scene, bool askCommentFlag);
};

}  // namespace sg
