/*
 * Marks its object to survive scene loads once Start runs.
 */
#include "shell/audio/c_audio_manager.h"

#include "platform/core/game_object.h"

namespace sg {

void CAudioManager::Start() {
  gameObject().DontDestroyOnLoad();
}

}  // namespace sg
