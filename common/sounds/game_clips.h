#pragma once

#include <string_view>

#include "platform/audio/audio_clip.h"
#include "platform/audio/clip_library.h"

namespace sg {

// The games' own clips (game_clip_names.h): match events, crowds, impacts, vehicles and the
// music beds. Their recipes join the engine's clip library on first use; a clip is made when it
// is first played (headless) or ahead, off the main thread, when a window opens.
class GameClips {
 public:
  // Adds every game clip's recipe to the engine's clip library, once per process. Cheap: nothing
  // is made.
  static void Register();
  // Adds every game clip's recipe to `library` (tools and benchmarks that keep their own).
  static void AddRecipesTo(ClipLibrary& library);
  // Register(), then the clip of that name; null when unknown.
  static ClipPtr Get(std::string_view name);
};

}  // namespace sg
