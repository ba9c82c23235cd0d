#include "party/support/fake_match_scene.h"

#include "common/ui_kit.h"
#include "party/framework/party_slots.h"
#include "party/framework/scenes/match_screen.h"
#include "party/framework/scenes/menu_scene.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/clips/clip_names.h"
#include "platform/core/game_object.h"
#include "platform/screen/screen.h"
#include "shell/ads/show_ads.h"
#include "shell/scenes/shell_scenes.h"
#include "shell/service.h"

namespace sg::testing {

MatchRules FakeMatchScene::rules;

void FakeEliminationGame::Knockout(int slot, bool reportTwice) {
  GameObject* participant = GameObject::Find(PartySlots::ParticipantName(slot));
  if (participant == nullptr)
    return;
  match->AddName(participant->name());
  if (reportTwice)
    match->AddName(participant->name());
  Destroy(participant);
}

void FakeRaceGame::Finish(int slot) {
  match->CrossFinish(PartySlots::ParticipantName(slot));
}

void FakeMatchScene::Build() {
  Screen::SetOrientation(ScreenOrientation::kLandscapeLeft);
  GameObject* camera = ui::MakeMainCamera(Color::Black());
  camera->AddComponent<Service>();
  camera->AddComponent<ShowAds>();
  camera->AddComponent<AudioSource>();
  auto* match = camera->AddComponent<PartyMatch>();
  match->rules = rules;
  match->SoundGo = Clips::Get(clip_names::kCountdownGo);
  match->TimerSound = Clips::Get(clip_names::kTimerWarning);
  match->ButtonSound = Clips::Get(clip_names::kButtonClick);
  camera->AddComponent<FakeEliminationGame>()->match = match;
  camera->AddComponent<FakeScoreGame>()->match = match;
  camera->AddComponent<FakeTeamGame>()->match = match;
  camera->AddComponent<FakeRaceGame>()->match = match;

  GameObject* arena = GameObject::Create("Arena");
  for (int slot = 0; slot < PartySlots::kCount; ++slot) {
    GameObject* human = GameObject::Create("", arena);
    PartySlots::MakeParticipant(*human, slot);
    human->AddComponent<FakeParticipant>();
    human->SetActive(false);
    match->Player[slot] = human;
  }
  for (int slot = 1; slot < PartySlots::kCount; ++slot) {
    GameObject* bot = GameObject::Create("", arena);
    PartySlots::MakeParticipant(*bot, slot);
    bot->AddComponent<FakeParticipant>();
    bot->SetActive(false);
    match->AIPlayer[slot] = bot;
  }
  GameObject* canvas = ui::MakeCanvas("Canvas", {1920, 1080});
  for (int slot = 0; slot < PartySlots::kCount; ++slot) {
    GameObject* stick = ui::MakeRect(canvas, "Joystick" + std::to_string(slot),
                                     ui::Box::At({0, 0}, {200 + 300.0f * slot, 200}, {200, 200}));
    stick->SetActive(false);
    match->PlayerJoystick[slot] = stick;
  }
  party_ui::BuildClockLabel(canvas, *match, ui::Box::At({0.5f, 1}, {0, -60}, {400, 90}));
  party_ui::BuildStartBanner(canvas, *match);
  party_ui::BuildResultScreen(canvas, *match);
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
  return {{"FakeGame", FakeMatchScene::Build},
          {"menu", BuildMenuScene},
          StandInScene("TournamentScene", ScreenOrientation::kLandscapeLeft),
          StandInScene("TournamentSceneVS", ScreenOrientation::kLandscapeLeft),
          StandInScene("Sumo", ScreenOrientation::kLandscapeLeft)};
}

}  // namespace sg::testing
