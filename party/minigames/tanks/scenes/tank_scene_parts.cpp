#include "party/minigames/tanks/scenes/tank_scene_parts.h"

#include "common/sounds/game_clip_names.h"
#include "common/sounds/game_clips.h"
#include "party/framework/party_slots.h"
#include "party/minigames/tanks/arenas/tank_arena.h"
#include "party/minigames/tanks/scenes/arena_builder.h"
#include "party/minigames/tanks/scenes/tank_builder.h"
#include "party/minigames/tanks/scenes/tank_hud.h"
#include "party/minigames/tanks/tank_core.h"
#include "party/minigames/tanks/tank_tags.h"
#include "platform/core/game_object.h"
#include "platform/engine/application.h"
#include "platform/graphics/camera.h"
#include "platform/physics2d/physics2d.h"
#include "platform/random/random.h"

namespace sg::tank_scene {

namespace {
// Half the screen's height in world units: the arena and its walls fill the height, and the
// side columns keep the players' corners off the floor.
constexpr float kViewHalfHeight = 7.4f;
constexpr float kStartJitter = 30;  // degrees
}  // namespace

MatchScene BuildTankMatchScene(MatchSceneSpec spec, const TankArena& arena) {
  Physics2D::SetGravity({0, 0});
  tank_tags::DefineLayers();
  spec.background = arena.surround;
  spec.music = GameClips::Get(clip_names::kMusicTension);
  MatchScene scene = BuildMatchScene(spec);
  scene.camera->transform().SetPosition({0, 0, -10});
  auto* view = scene.camera->GetComponent<Camera>();
  view->orthographic = true;
  view->orthographicSize = kViewHalfHeight;
  return scene;
}

void PlaceOnStart(GameObject& tank, const GameObject& start) {
  tank.transform().SetPosition(start.transform().position());
  tank.transform().SetRotation(start.transform().rotation());
}

Participants BuildTanks(MatchScene& scene, const BuiltArena& built, TankMode mode,
                        const std::function<int(int slot)>& startOf,
                        const std::function<void(TankCore&)>& configure) {
  auto place = [&](TankCore* core, int slot) {
    const int start = startOf(slot);
    if (start >= 0 && size_t(start) < built.spawns.size()) {
      PlaceOnStart(core->gameObject(), *built.spawns[size_t(start)]);
      // Mirrored starts and the same bot rules would play mirrored matches, all four opening
      // shots crossing at once; a small random turn at the start breaks the symmetry, fair on
      // average.
      core->transform().Rotate({0, 0, Random::Range(-kStartJitter, kStartJitter)});
    }
    if (configure)
      configure(*core);
    return &core->gameObject();
  };
  auto define = [mode](int slot, bool bot, bool player) {
    TankDef tank;
    tank.name = std::string(PartySlots::ParticipantName(slot));
    tank.colour = PartySlots::Colour(slot);
    tank.bot = bot;
    tank.playerMark = player;
    tank.player = slot;
    tank.mode = mode;
    tank.redSide = PartySlots::TeamOf(slot) == PartySlots::kRedTeam;
    return tank;
  };
  ParticipantMakers makers;
  makers.human = [&](GameObject& parent, int slot, const PlayerCorner& corner) {
    const TankCorner hud = MakeTankCorner(corner, slot);
    TankCore* core =
        BuildTank(&parent, define(slot, Application::autopilot(), true), hud.icons, hud.button);
    return place(core, slot);
  };
  makers.bot = [&](GameObject& parent, int slot) {
    return place(BuildTank(&parent, define(slot, true, false)), slot);
  };
  return BuildParticipants(scene, makers);
}

}  // namespace sg::tank_scene
