#pragma once

#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {

class AudioSource;

// What the two pickers of a chosen series share (BigTournament, five games; VsTournamentScript,
// three). The game buttons (ChoseButtonScript) add picks; the picker checks every physics step
// whether it is full and then starts the series: it stores the scene names of games 2 onwards,
// sets "IsCups" and loads the first game 0.1 s later.
class TournamentPicker : public Component {
 public:
  explicit TournamentPicker(int capacity);

  int GameCount = 0;                   // games picked so far
  std::vector<std::string> Levelname;  // the picked scenes, in pick order
  bool IsEnd = false;                  // the series has started
  ClipPtr ButtonSound, ButtonSoundBack;
  Ref<AudioSource> Source;  // defaults to the object's own

  int capacity() const { return int(Levelname.size()); }
  bool full() const { return GameCount >= capacity(); }

  // A game button's pick; false (nothing changes) when the picker is already full.
  bool AddPick(const std::string& scene);
  // Forgets the picks while the picker is neither full nor started.
  void ClearLevels();

  void Awake() override;
  void FixedUpdate() override;

 protected:
  // Writes the keys of the series besides "IsCups" and the level names.
  virtual void StoreSeriesKeys() {}
  void Play(const ClipPtr& clip);

 private:
  void StartLevel();
};

}  // namespace sg
