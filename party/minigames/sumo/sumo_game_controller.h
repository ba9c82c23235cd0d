#pragma once

#include <string_view>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {

class PartyMatch;
class SumoRing;

// The sumo match's controller, on "Main Camera" after its PartyMatch. The match does the common
// lifecycle of an elimination game: it enables the four wrestlers (`Player`), humans with their
// buttons and the free colours as bots (the same wrestler with `IsAIPlayer` set), lets them act
// at 1.2 s, drops the ones that fell (reported by name in a tournament, else noticed once they
// are gone) and ends the match when at most one is left.
//
// This class adds the one deviation: a match always ends. Wrestlers whose players never press
// only turn on the spot, so `ShrinkAfter` seconds after the start the ring starts shrinking and
// is gone `ShrinkSeconds` later; whoever is still on it then falls.
class SumoGameController : public Component {
 public:
  SumoGameController();

  Ref<PartyMatch> match;
  Ref<SumoRing> ring;
  float ShrinkAfter = 45;
  float ShrinkSeconds = 20;

  void Start() override;
  void Update() override;

  // A wrestler fell (tournament: at once, so that falls share a place by their step).
  void AddName(std::string_view name);
  bool inTournament() const;
  // Seconds since the wrestlers could act.
  float playTime() const { return playTime_; }

 private:
  float playTime_ = 0;
};

}  // namespace sg
