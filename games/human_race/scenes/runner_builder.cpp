/*
 * Assembles the runners from two shared steps: BuildRunner creates the placed object with its
 * collision capsule and figure, and AddBody adds effects, sound, movement and place tracking. The
 * player and the bots differ in what is added between and after those steps. That order matters,
 * because components added earlier take their turn earlier in a frame.
 */
#include "games/human_race/scenes/runner_builder.h"

#include <memory>
#include <string>

#include "common/sounds/game_clip_names.h"
#include "common/sounds/game_clips.h"
#include "games/human_race/ai_character_controller.h"
#include "games/human_race/character_effects.h"
#include "games/human_race/character_movement.h"
#include "games/human_race/human_race_tags.h"
#include "games/human_race/place_tracker.h"
#include "games/human_race/player.h"
#include "games/human_race/player_jump_input.h"
#include "games/human_race/random_character.h"
#include "games/human_race/scenes/figure_builder.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/engine/application.h"
#include "platform/physics3d/character_controller.h"

namespace sg::human_scene {

namespace {

// One lane each for the player and the level scene's seven bots.
constexpr int kLanes = 8;
constexpr float kLaneSpacing = 0.24f;
// BuildFigure makes a figure one unit tall whatever this says, so another height would no longer
// fit the capsule to the figure.
constexpr float kHeight = 1;
constexpr float kRadius = 0.3f;

// The materials are made once and shared by all bots, and the list is const so that no bot can
// change it for the others.
std::shared_ptr<const RandomCharacterData> BotSkins() {
  static const auto data = [] {
    auto d = std::make_shared<RandomCharacterData>();
    const Color skins[] = {Color::Rgb8(120, 130, 150), Color::Rgb8(200, 170, 140),
                           Color::Rgb8(130, 160, 120), Color::Rgb8(170, 140, 190),
                           Color::Rgb8(140, 180, 200), Color::Rgb8(210, 150, 150)};
    for (const Color& c : skins)
      d->skins.push_back(Material::Create("Bot Skin", c));
    return d;
  }();
  return data;
}

// What every runner has: the body, its sounds and its lap counter.
GameObject* BuildRunner(GameObject* players, std::string name, const course::Course& course,
                        int lane, const MaterialPtr& look, RunnerFigure* parts) {
  GameObject* go = GameObject::Create(std::move(name), players);
  // Lanes are centred on z = 0: lane 0 gives -3.5 * 0.24 = -0.84 and lane 7 gives 0.84. Lane 8
  // wraps round to lane 0's depth. A negative lane would not wrap, so lanes start at 0.
  const float z = (float(lane % kLanes) - (kLanes - 1) / 2.0f) * kLaneSpacing;
  // The object's position is the capsule's centre, so half the height is added to stand it on the
  // start point, and 0.1 more lets it drop onto the ground instead of starting inside it.
  go->transform().SetPosition({course.start.x, course.start.y + kHeight / 2 + 0.1f, z});
  auto* controller = go->AddComponent<CharacterController>();
  controller->SetHeight(kHeight);
  controller->SetRadius(kRadius);
  controller->SetStepOffset(0.2f);
  const RunnerFigure figure = BuildFigure(*go, look);
  // Optional: the player needs the figure's parts for its Player component, while bots pass null.
  if (parts != nullptr)
    *parts = figure;
  return go;
}

// Callers must add whatever has to run before the body first, then call this.
void AddBody(GameObject* go, const course::Course& course) {
  auto* effects = go->AddComponent<CharacterEffects>();
  effects->deathExplosion = DeathExplosionPrefab();
  effects->landing = {GameClips::Get(clip_names::kLandSoft),
                      GameClips::Get(clip_names::kLandLight)};
  // Fills the list up to and including index kJumpClip, so that index is valid; all entries are
  // the same clip.
  effects->jumps.assign(CharacterEffects::kJumpClip + 1, GameClips::Get(clip_names::kJump));
  effects->audioSource = go->AddComponent<AudioSource>();
  effects->audioSource->SetVolume(0.6f);
  auto* movement = go->AddComponent<CharacterMovement>();
  movement->moveSpeed = course.runners.moveSpeed;
  movement->jumpForce = course.runners.jumpForce;
  movement->gravityMultiplyier = course.runners.gravityMultiplyier;
  movement->trailing = TrailPrefab();
  go->AddComponent<PlaceTracker>();
}

}  // namespace

// The white material is made anew for this runner, so colouring it leaves the others alone.
GameObject* BuildPlayerRunner(GameObject* players, const course::Course& course, int lane) {
  RunnerFigure parts;
  GameObject* go = BuildRunner(players, "Player", course, lane,
                               Material::Create("Runner", Color::White()), &parts);
  go->SetTag(std::string(human_race_tags::kPlayer));
  auto* player = go->AddComponent<Player>();
  player->body = parts.body;
  player->clothing = parts.clothing;
  player->hair = parts.hair;
  // The jump control comes before the body, so that a press is taken in the same frame.
  auto* input = go->AddComponent<PlayerJumpInput>();
  AddBody(go, course);
  // Can be set only now: the input was added before AddBody, when the movement did not exist yet.
  input->runner = go->GetComponent<CharacterMovement>();
  // On autopilot the bots' controller also drives the player, with its slowDown option off.
  if (Application::autopilot())
    go->AddComponent<AICharacterController>()->slowDown = false;
  return go;
}

// `index` goes only into the name and `lane` only into the position. The level passes the same
// number for both, giving Bot1 to Bot7 in lanes 1 to 7 beside the player in lane 0.
GameObject* BuildBotRunner(GameObject* players, const course::Course& course, int lane, int index) {
  GameObject* go = BuildRunner(players, "Bot" + std::to_string(index), course, lane,
                               Material::Create("Runner", Color::White()), nullptr);
  // The skin comes first so that the effects take the bot's colour for its explosion.
  go->AddComponent<RandomCharacter>()->characterData = BotSkins();
  AddBody(go, course);
  go->AddComponent<AICharacterController>();
  return go;
}

}  // namespace sg::human_scene
