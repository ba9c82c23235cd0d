/*
 * Builds a small scene from `course` and the spots a test asks for, then offers helpers to step
 * and query it. Load stores the spots before loading the scene, because Build reads both while the
 * scene is made, so a test fills `course` before calling Load. Runners are looked up by name on
 * each call, so one that has died comes back as null.
 */
#include "party/stickman_run/run_lab.h"

#include "party/framework/party_keys.h"
#include "party/framework/party_slots.h"
#include "party/minigames/stickman_run/scenes/course_builder.h"
#include "party/minigames/stickman_run/scenes/runner_builder.h"
#include "platform/core/game_object.h"
#include "platform/graphics/camera.h"
#include "platform/physics2d/physics2d.h"
#include "platform/prefs/pref_store.h"
#include "shell/settings/options_intro.h"

namespace sg::testing {

// The lambda only captures `this`: `course` and `spots_` are constructed after the base class, so
// Build must not run before a scene load.
RunLab::RunLab() : EngineFixture({{"RunLab", [this] { Build(); }}}) {
  course.scene = "RunLab";
  course.finishX = 60;
  course.ground = Color::Rgb8(100, 80, 60);
}

void RunLab::Build() {
  Physics2D::SetGravity({0, -9.81f});
  GameObject::Create("Settings")->AddComponent<OptionsIntro>();  // vibration on
  GameObject* camera = GameObject::Create("Main Camera");
  auto* view = camera->AddComponent<Camera>();
  view->orthographic = true;
  auto* run = camera->AddComponent<RunGameController>();
  run->Movespeed = 0;
  run->EndPos = {1000, 0, -10};
  run->IsGameOver = true;  // it only records: no race ends here
  // The runners stand on the floor from the start: no start platform over them.
  run_scene::BuildCourse(course).startLaval->SetActive(false);
  GameObject* players = GameObject::Create("Players");
  const float floor = -run_scene::CourseLayout::HalfHeight(course);
  for (const Spot& spot : spots_) {
    PlayerScript* runner = run_scene::BuildRunner(*players, spot.slot, {spot.x, floor}, *run);
    runner->IsAIPlayer = spot.bot;
    runner->gameObject().SetActive(true);
    run->Player[size_t(spot.slot)] = runner;
  }
}

void RunLab::Load(const std::vector<Spot>& spots, bool tournament) {
  spots_ = spots;
  if (tournament)
    PlayerPrefs::SetInt(party_keys::kIsCups, 1);
  else
    PlayerPrefs::DeleteKey(party_keys::kIsCups);
  engine().LoadSceneNow(engine().BuildIndexOf("RunLab"));
  Frame();
  // Runners that start on the ceiling: flipped before the first step.
  for (const Spot& spot : spots_) {
    if (!spot.ceiling)
      continue;
    PlayerScript* runner = Runner(spot.slot);
    runner->IsGrounded = true;
    // PlayerButton ignores a bot, so the runner poses as a human for this one tap and then gets
    // its own flag back.
    const bool wasBot = runner->IsAIPlayer;
    runner->IsAIPlayer = false;
    runner->PlayerButton();
    runner->IsAIPlayer = wasBot;
  }
  RunUntil([] { return false; }, 0.8);  // everyone lands
}

PlayerScript* RunLab::Runner(int slot) {
  GameObject* go = GameObject::Find(PartySlots::ParticipantName(slot));
  return go != nullptr && !go->isDestroyPending() ? go->GetComponent<PlayerScript>() : nullptr;
}

RunGameController& RunLab::controller() {
  return *GameObject::Find("Main Camera")->GetComponent<RunGameController>();
}

void RunLab::Step() {
  // A frame may run no physics step, so this loops until the fixed clock moves; it would never
  // return if that clock stood still.
  const double before = engine().time().fixedTime;
  while (engine().time().fixedTime == before)
    Frame();
}

bool RunLab::RunUntil(const std::function<bool()>& done, double seconds) {
  // Seconds become frames at 60 a second, rounded to nearest: 0.12 s is 7.2, so 7 frames. `done`
  // is first asked after one frame.
  const int frames = int(seconds * 60 + 0.5);
  for (int i = 0; i < frames; ++i) {
    Frame();
    if (done())
      return true;
  }
  return false;
}

int RunLab::Count(const char* objectName) {
  int n = 0;
  // Only objects tagged "Untagged" are searched, so one with another tag is not counted.
  for (GameObject* go : GameObject::FindGameObjectsWithTag("Untagged")) {
    if (go->name() == objectName && !go->isDestroyPending())
      ++n;
  }
  return n;
}

}  // namespace sg::testing
