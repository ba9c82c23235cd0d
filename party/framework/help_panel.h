#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {

class AudioSource;
class GameObject;

// The menu's help screen with the four players' controls.
class HelpPanel : public Component {
 public:
  HelpPanel();
  Ref<GameObject> panel;
  Ref<AudioSource> Source;
  ClipPtr ButtonSound, ButtonBack;

  void OpenHelp();
  void CloseHelp();
};

}  // namespace sg
