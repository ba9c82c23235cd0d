#pragma once

#include <string>
#include <vector>

#include "party/framework/match_rules.h"
#include "party/framework/party_match.h"
#include "party/framework/party_participant.h"
#include "platform/scene/scene_manager.h"

namespace sg::testing {

// A participant of the fixture games: nothing but the lifecycle's flags.
class FakeParticipant : public PartyParticipant {};

// Fixture controllers: a mini-game's gameplay reduced to the reports a test drives.
class FakeEliminationGame : public Component {
 public:
  Ref<PartyMatch> match;
  // The participant of `slot` falls out: it reports itself, then it is removed.
  void Knockout(int slot, bool reportTwice = false);
};

class FakeScoreGame : public Component {
 public:
  Ref<PartyMatch> match;
  void Score(int slot, int points = 1) { match->AddScore(slot, points); }
};

class FakeTeamGame : public Component {
 public:
  Ref<PartyMatch> match;
  void Goal(int team) { match->AddTeamScore(team); }
};

class FakeRaceGame : public Component {
 public:
  Ref<PartyMatch> match;
  void Finish(int slot);
};

// The fixture match scene, made as every mini-game makes its scene (BuildMatchScene and
// BuildParticipants): the match and the fake controllers on "Main Camera", a human object per
// slot, bot objects for slots 1 to 3 (slot 0 plays its bot with the human object), a corner per
// slot, the shared result screen and a clock label.
struct FakeMatchScene {
  static MatchRules rules;
  static void Build();

  static PartyMatch& Match();
  static GameObject* Human(int slot);
  static GameObject* Bot(int slot);
  static GameObject* Joystick(int slot);
};

// The build list of the lifecycle tests: the fixture match scene first, then the real menu and
// stand-ins for the tournament tables.
std::vector<SceneDefinition> FakeMatchBuildList();

}  // namespace sg::testing
