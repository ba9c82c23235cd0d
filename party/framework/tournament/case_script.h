#pragma once

#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/time/routine.h"

namespace sg {

class AudioSource;
class GameObject;

// The case-opening screen of the two random tournaments. It runs by itself each time its panel
// is shown: the scroll sound loops while the three slots spin; at 2.5 s, 3.0 s and 3.5 s a slot
// opens (the open sound, and "OpenSlot" sent to the slot object); at 4.0 s `OpenLevel` starts
// the series with the first slot's game. Hiding the panel before then cancels it.
class CaseScript : public Component {
 public:
  CaseScript();

  bool IsTanks = false;  // the slots are RandomLevelTanks (else RandomLevel1)
  Ref<GameObject> Level1, Level2, Level3;
  ClipPtr ScrollSound, OpenSound;
  Ref<AudioSource> Source;  // defaults to the object's own
  std::string Level1name, Level2name, Level3name;

  void OnEnable() override;
  void OnDisable() override;

  // Stores the series ("IsCups" = 1, "Level2name", "Level3name") and loads the first game.
  void OpenLevel();

 private:
  Routine Open();
  std::string SlotScene(const Ref<GameObject>& slot) const;
  void OpenSlot(const Ref<GameObject>& slot);
};

}  // namespace sg
