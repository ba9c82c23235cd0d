/*
 * Sets up a capture-the-flag match from an arena description. The built arena supplies flags,
 * starts, lights and doors to a controller on the camera, and the same start markers then place
 * the tanks. Two extra bots are added after the four colours' tanks, under the same root, and
 * handed to the controller.
 */
#include "party/framework/party_match.h"
#include "party/framework/party_slots.h"
#include "party/minigames/tanks/arenas/tank_arena.h"
#include "party/minigames/tanks/flag_game_controller.h"
#include "party/minigames/tanks/scenes/arena_builder.h"
#include "party/minigames/tanks/scenes/tank_builder.h"
#include "party/minigames/tanks/scenes/tank_hud.h"
#include "party/minigames/tanks/scenes/tank_scene_parts.h"
#include "party/minigames/tanks/scenes/tank_scenes.h"
#include "party/minigames/tanks/spawn_door.h"
#include "party/minigames/tanks/tank_ai.h"
#include "party/minigames/tanks/tank_core.h"
#include "party/minigames/tanks/tank_tags.h"
#include "platform/core/game_object.h"

namespace sg {

using namespace tank_scene;

namespace {

// The orange and violet bots that join a flag match with bots: one more for each side.
void GiveWaypoints(TankCore& tank, const TankArena& arena) {
  // Tanks driven by another script fail the cast and are left alone, so this can be called on
  // every tank built.
  if (auto* bot = dynamic_cast<TankAI*>(&tank))
    bot->Waypoints = arena.waypoints;
}

// Builds one extra bot by the same steps BuildTanks uses, but without its random turn: the bot
// faces exactly as its start marker does.
GameObject* BuildExtraBot(GameObject* parent, const BuiltArena& built, const TankArena& arena,
                          const std::string& name, Color colour, bool redSide) {
  TankDef def;
  def.name = name;
  def.colour = colour;
  def.bot = true;
  def.mode = TankMode::kFlag;
  def.redSide = redSide;
  TankCore* core = BuildTank(parent, def);
  GiveWaypoints(*core, arena);
  // The start is looked up by name, since these bots have no party slot. With a negative or too
  // large index the bot stays at the origin, where BuildTank leaves it.
  const int start = FlagGameController::SpawnSlotOf(name);
  if (start >= 0 && size_t(start) < built.spawns.size())
    PlaceOnStart(core->gameObject(), *built.spawns[size_t(start)]);
  return &core->gameObject();
}

}  // namespace

void BuildTankFlagScene(const TankArena& arena) {
  MatchScene scene = BuildTankMatchScene(MatchSceneSpec::ForGame(MiniGame::kTankFlag), arena);
  auto* game = scene.camera->AddComponent<FlagGameController>();
  game->match = scene.match;
  const BuiltArena built = BuildArena(arena, TankMode::kFlag);
  game->Flag = {built.flags[0], built.flags[1]};
  for (size_t i = 0; i < FlagGameController::kSpawnSlots && i < built.spawns.size(); ++i) {
    game->SpawnTransform[i] = built.spawns[i];
    game->LightAnimation[i] = built.lights[i];
    game->Anim[i] = built.doors[i];
  }
  AddTitle(scene.canvas, "坦克夺旗", "Capture the Flag", "夺取敌旗 · 带回本方基地",
           "Take the enemy flag\nbring it to your base");
  // Going from slot to name to start index keeps the four colours on the same table of starts as
  // the extra bots.
  const Participants tanks = BuildTanks(
      scene, built, TankMode::kFlag,
      [](int slot) { return FlagGameController::SpawnSlotOf(PartySlots::ParticipantName(slot)); },
      [&arena](TankCore& tank) { GiveWaypoints(tank, arena); });
  // Needs the root that BuildTanks returns. Entry 0 is the red side's bot, entry 1 the other
  // side's.
  game->ExtraBots = {BuildExtraBot(tanks.root, built, arena, "PlayerOrange", kOrange, true),
                     BuildExtraBot(tanks.root, built, arena, "PlayerViolet", kViolet, false)};
  for (GameObject* bot : {game->ExtraBots[0].get(), game->ExtraBots[1].get()})
    bot->SetTag(std::string(tank_tags::kPlayer));
}

}  // namespace sg
