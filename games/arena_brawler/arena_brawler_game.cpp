/*
 * Connects the arena brawler to the app: it lists the game's scenes with their builders and
 * registers its unlock reward. The arena scenes come from the layout table, so a new layout gets
 * its scene without a change here.
 */
#include "games/arena_brawler/arena_brawler_game.h"

#include <string>

#include "games/arena_brawler/arena_keys.h"
#include "games/arena_brawler/arenas/arena_layouts.h"
#include "games/arena_brawler/lock_manager.h"
#include "games/arena_brawler/scenes/arena_scene.h"
#include "games/arena_brawler/scenes/menu_scene.h"
#include "games/arena_brawler/scenes/podium_scene.h"
#include "shell/scene_names.h"
#include "shell/service.h"

namespace sg {

std::vector<SceneDefinition> ArenaBrawlerScenes() {
  std::vector<SceneDefinition> list;
  list.push_back({std::string(scenes::kArenaMenu), BuildArenaMenuScene});
  for (const arena_layouts::ArenaLayout& layout : arena_layouts::ArenaLayouts()) {
    const std::string scene = layout.scene;
    // The builder runs long after this loop, so the lambda captures its own copy of the name.
    list.push_back({scene, [scene] { BuildArenaScene(scene); }});
  }
  list.push_back({std::string(scenes::kArenaPodium), BuildPaudiumScene});
  return list;
}

void RegisterArenaBrawler() {
  // The menu's back key needs no query: it always leaves for the hub (the routing's own rule).
  Service::RegisterReward(arena_keys::kUnlockVideo, LockManager::GrantUnlock);
}

}  // namespace sg
