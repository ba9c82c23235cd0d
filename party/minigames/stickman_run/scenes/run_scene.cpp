/*
 * Assembles one race scene from a course's data. Gravity and the shared match scene come first,
 * then the controller on the camera, the backdrop, the course and the title, and the runners last.
 * The controller is filled from the match's references and the course's numbers before the
 * participants are built, because the callback that makes a runner passes the controller on and
 * enters the runner in it by slot. That callback captures locals of BuildRunScene by reference, so
 * it must not be called after the function returns.
 */
#include "party/minigames/stickman_run/scenes/run_scene.h"

#include <algorithm>
#include <array>

#include "common/sounds/game_clip_names.h"
#include "common/sounds/game_clips.h"
#include "common/theme.h"
#include "party/framework/party_match.h"
#include "party/framework/scenes/match_participants.h"
#include "party/framework/scenes/match_scene_builder.h"
#include "party/framework/scenes/party_ui.h"
#include "party/minigames/stickman_run/background_scroll.h"
#include "party/minigames/stickman_run/courses/course_data.h"
#include "party/minigames/stickman_run/player_script.h"
#include "party/minigames/stickman_run/run_game_controller.h"
#include "party/minigames/stickman_run/scenes/backdrop_builder.h"
#include "party/minigames/stickman_run/scenes/course_builder.h"
#include "party/minigames/stickman_run/scenes/runner_builder.h"
#include "platform/core/game_object.h"
#include "platform/engine/application.h"
#include "platform/graphics/animator.h"
#include "platform/graphics/camera.h"
#include "platform/physics2d/physics2d.h"
#include "platform/random/random.h"
#include "platform/ui/text.h"

namespace sg {

namespace {

// Half of the visible height: the camera shows 10 world units from top to bottom.
constexpr float kViewHalfHeight = 5;
constexpr float kGravity = -9.81f;
// Where the camera starts and stops, from the start platform and the finish line.
constexpr float kStartViewX = 6;
constexpr float kEndViewBeforeFinish = 5;

// The start spots in a row on the platform, handed out at random each race, so no colour keeps
// the spot in front.
std::array<int, 4> DrawStartOrder() {
  // A shuffle in place: i runs 3, 2, 1, and the entry at i swaps with one picked from index 0 to
  // i. The bound is i + 1 so that i itself can be picked and an entry may stay where it is.
  // Swapping keeps the array a permutation of 0 to 3.
  std::array<int, 4> order = {0, 1, 2, 3};
  for (int i = 3; i > 0; --i)
    std::swap(order[size_t(i)], order[size_t(Random::Range(0, i + 1))]);
  return order;
}

// Splits the course title at " · " into its two languages. The separator is four bytes in UTF-8
// (two spaces and a two-byte dot), hence the + 4: in "入门 · Warm-up" the dot string is found at
// byte 6 and the English starts at byte 10. A title without the separator is used whole for both
// languages.
void BuildTitle(GameObject* canvas, const CourseData& course) {
  const size_t dot = course.title.find(" · ");
  const std::string chinese = dot == std::string::npos ? course.title : course.title.substr(0, dot);
  const std::string english =
      dot == std::string::npos ? course.title : course.title.substr(dot + 4);
  Text* title =
      party_ui::Label(canvas, "RunTitle", ui::Box::At({0.5f, 1}, {0, -34}, {900, 52}),
                      "火柴人跑酷 · " + chinese, "Stickman Run · " + english, 32, theme::kPaper);
  title->outlineColor = theme::kInk;
}

}  // namespace

void BuildRunScene(const CourseData& course) {
  Physics2D::SetGravity({0, kGravity});

  MatchSceneSpec spec = MatchSceneSpec::ForGame(MiniGame::kStickmanRun);
  spec.background = course.sky;
  spec.music = GameClips::Get(clip_names::kMusicParty);
  MatchScene scene = BuildMatchScene(spec);
  auto* run = scene.camera->AddComponent<RunGameController>();
  run->match = scene.match;
  run->Movespeed = course.cameraSpeed;
  // Both ends of the camera's path keep z at -10, away from the runners' plane at z = 0, so the
  // travel is along x only.
  run->StartPos = {kStartViewX, 0, -10};
  run->EndPos = {course.finishX - kEndViewBeforeFinish, 0, -10};
  run->BGMusic = scene.match->BGMusic;
  run->GameOverPanel = scene.match->GameOverPanel;
  run->GameOverButtons = scene.match->GameOverButtons;
  run->GameOverTie = scene.match->GameOverTie;
  run->TimerAnimation = scene.match->TimerAnimation;
  run->WinObject = scene.match->WinObject;
  run->Source = scene.match->Source;
  run->ButtonSound = scene.match->ButtonSound;
  run->SoundGo = scene.match->SoundGo;
  scene.camera->transform().SetPosition(run->StartPos);
  auto* view = scene.camera->GetComponent<Camera>();
  view->orthographic = true;
  view->orthographicSize = kViewHalfHeight;

  const std::array<BackgroundScroll*, 2> layers = run_scene::BuildBackdrop(course);
  run->FP = {layers[0], layers[1]};
  const run_scene::BuiltCourse built = run_scene::BuildCourse(course);
  run->StartLaval = built.startLaval;
  BuildTitle(scene.canvas, course);

  // Drawn once for the whole scene and shared by the calls below. As it is a permutation, no two
  // slots get the same spot: with {2, 0, 3, 1}, slot 0 stands two spacings beyond the first spot
  // and slot 1 on it.
  const std::array<int, 4> spots = DrawStartOrder();
  auto startOf = [&spots](int slot) {
    return Vec2{run_scene::CourseLayout::kFirstSpotX +
                    float(spots[size_t(slot)]) * run_scene::CourseLayout::kRunnerSpacing,
                run_scene::CourseLayout::kStartPlatformTop};
  };
  ParticipantMakers makers;
  makers.human = [&](GameObject& parent, int slot, const PlayerCorner& corner) {
    PlayerScript* runner = run_scene::BuildRunner(parent, slot, startOf(slot), *run);
    run_scene::MakeCornerButton(corner, slot, *runner);
    // The autopilot plays a human with the bots' logic.
    if (Application::autopilot())
      runner->IsAIPlayer = true;
    // Player and Anim are parallel arrays indexed by slot, so both entries have to be set for the
    // same runner.
    run->Player[size_t(slot)] = runner;
    run->Anim[size_t(slot)] = runner->gameObject().GetComponent<Animator>();
    return &runner->gameObject();
  };
  // No makers.bot: a bot is the runner itself with `IsAIPlayer` set.
  BuildParticipants(scene, makers);
}

}  // namespace sg
