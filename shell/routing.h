#pragma once

#include <functional>

namespace sg {

class Service;

// How the player gets back to the hub.
class Routing {
 public:
  // Asks the host for the layout type (the answer arrives later) and loads the hub of the stored
  // type at once: 1 "GameMain", 2 "GameMain1"; any other value does nothing.
  static void ReturnToHubByLayout(Service* bridge);
};

// The Android back key, delivered by the host as the bridge's GameExit callback. The rules are
// tried in order against the active scene; the first that applies acts, otherwise the key is
// ignored (a back press during play does nothing).
class BackRouting {
 public:
  // Game states some rules depend on. Each game sets its query when it registers its scenes; a
  // query that is not set answers true while a stand-in scene is active, so that the key leads
  // back towards the hub from every scene that is not built yet.
  struct Queries {
    std::function<bool()> humanGameOverVisible;    // "lvl ..." shows its game-over panel
    std::function<bool()> stairsMainMenuVisible;   // "chiji" shows its main menu screen
    std::function<bool()> fansMatchNotStarted;     // "LXZZ"
    std::function<bool()> crowdMatchNotStarted;    // "Gameplay"
    std::function<bool()> rugbyMatchOver;          // "InGame"
    std::function<bool()> rugbyFirstPanelVisible;  // "InGame"
  };
  static Queries& queries();
  static void OnBackKey(Service& bridge);
};

}  // namespace sg
