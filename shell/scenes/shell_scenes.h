#pragma once

#include <functional>
#include <string>

#include "platform/scene/scene_manager.h"
#include "platform/screen/screen.h"

namespace sg {

// Builders of the shell's scenes.
void BuildLoadingScene();
void BuildHubScene(int layout);  // 1 "GameMain", 2 "GameMain1"
// Every text the hub shows when it opens (both layouts), so the loading scene can have its
// glyphs rasterized during its wait.
std::string HubScreenText();
// What a stand-in page shows and where its ways out lead.
struct StandInPage {
  std::string name;   // the scene's name
  std::string title;  // the game's name in both languages ("坦克大战 · Tanks"); "" shows `name`
  ScreenOrientation orientation = ScreenOrientation::kPortrait;
  // A party mini-game's tournament table ("TournamentScene" or "TournamentSceneVS"): reached
  // inside a tournament, the page offers to go on to it with no points for anyone, so a series
  // can always be played to its end.
  std::string tournamentTable;
  // The way back: null returns to the hub; otherwise `backCaption` ("返回菜单 · Back to menu").
  std::function<void()> back;
  std::string backCaption;
};

// A clearly marked stand-in for a scene whose game is not built yet.
SceneDefinition StandInScene(StandInPage page);
SceneDefinition StandInScene(std::string name, ScreenOrientation orientation);

}  // namespace sg
