#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {

class AudioSource;
class BankgameController;

// A bank ("Finish"): every bag brought in is a deposit for its owner, whoever brings it.
class AddMoneyCountScript : public Component {
 public:
  Ref<BankgameController> Controller;
  Ref<AudioSource> Source;
  ClipPtr ChikkenSound;  // the deposit
  int Count = 0;         // the owner's colour slot: 0 red, 1 blue, 2 green, 3 yellow

  // One deposit for the owner; nothing for another `Count` or once the match is over.
  void CreateChikken();

  int deposits() const { return deposits_; }

 private:
  int deposits_ = 0;
};

}  // namespace sg
