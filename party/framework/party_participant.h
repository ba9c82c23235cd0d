#pragma once

#include "platform/core/component.h"

namespace sg {

// What the match lifecycle needs of a mini-game's participant component: the movement flag it
// switches on when the match starts and off when it ends, and the bot flag for games whose bots
// are the participant objects themselves. Participant components derive from this.
class PartyParticipant : public Component {
 public:
  bool IsSMove = false;     // may move
  bool IsAIPlayer = false;  // driven by the game's bot logic
};

}  // namespace sg
