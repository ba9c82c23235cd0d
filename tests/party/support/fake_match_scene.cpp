/*
 * Builds a bare match scene on the shared scene builders and lets tests drive it by hand. A test
 * reaches a fake controller on the camera and calls it, and the controller passes the event
 * straight to the one PartyMatch they share. The accessors look the match up anew at each call, so
 * they need the scene to be loaded.
 */
#include "party/support/fake_match_scene.h"

#include "app/build_list/build_list.h"
#include "common/ui_kit.h"
#include "party/framework/party_slots.h"
#include "party/framework/scenes/match_participants.h"
#include "party/framework/scenes/match_scene_builder.h"
#include "party/framework/scenes/match_screen.h"
#include "party/framework/scenes/menu_scene.h"
#include "platform/core/game_object.h"
#include "shell/scenes/shell_scenes.h"

namespace sg::testing {

// Build copies this into the scene's spec, so a test sets it before loading. Being static, it
// keeps its value until something assigns it again.
MatchRules FakeMatchScene::rules;

void FakeEliminationGame::Knockout(int slot, bool reportTwice) {
  GameObject* participant = GameObject::Find(PartySlots::ParticipantName(slot));
  if (participant == nullptr)
    return;
  // The name is reported while the object still exists, since it is read from the object itself.
  // With `reportTwice` the match gets the same name two times in a row.
  match->AddName(participant->name());
  if (reportTwice)
    match->AddName(participant->name());
  Destroy(participant);
}

void FakeRaceGame::Finish(int slot) {
  match->CrossFinish(PartySlots::ParticipantName(slot));
}

void FakeMatchScene::Build() {
  MatchSceneSpec spec;
  spec.rules = rules;
  MatchScene scene = BuildMatchScene(spec);
  PartyMatch* match = scene.match;
  // All four controllers are present whatever the rules are; a test calls just the one it needs.
  scene.camera->AddComponent<FakeEliminationGame>()->match = match;
  scene.camera->AddComponent<FakeScoreGame>()->match = match;
  scene.camera->AddComponent<FakeTeamGame>()->match = match;
  scene.camera->AddComponent<FakeRaceGame>()->match = match;

  ParticipantMakers makers;
  // Slot and corner go unused: every participant is the same plain object, with no body, picture
  // or input.
  makers.human = [](GameObject& parent, int, const PlayerCorner&) {
    GameObject* human = GameObject::Create("", &parent);
    human->AddComponent<FakeParticipant>();
    return human;
  };
  makers.bot = [](GameObject& parent, int) {
    GameObject* bot = GameObject::Create("", &parent);
    bot->AddComponent<FakeParticipant>();
    return bot;
  };
  BuildParticipants(scene, makers);
  party_ui::BuildClockLabel(scene.canvas, *match, ui::Box::At({0.5f, 1}, {0, -60}, {400, 90}));
}

PartyMatch& FakeMatchScene::Match() {
  return *GameObject::Find("Main Camera")->GetComponent<PartyMatch>();
}

GameObject* FakeMatchScene::Human(int slot) {
  return Match().Player[slot].get();
}
GameObject* FakeMatchScene::Bot(int slot) {
  return Match().AIPlayer[slot].get();
}
GameObject* FakeMatchScene::Joystick(int slot) {
  return Match().PlayerJoystick[slot].get();
}

std::vector<SceneDefinition> FakeMatchBuildList() {
  RegisterPartyMiniGames();  // the menu's game buttons come from the catalogue
  return {{"FakeGame", FakeMatchScene::Build},
          {"menu", BuildMenuScene},
          StandInScene("TournamentScene", ScreenOrientation::kLandscapeLeft),
          StandInScene("TournamentSceneVS", ScreenOrientation::kLandscapeLeft),
          StandInScene("Sumo", ScreenOrientation::kLandscapeLeft)};
}

}  // namespace sg::testing
