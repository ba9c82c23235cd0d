/*
 * Exposes Watch by name; it asks the host bridge for the bonus video and does nothing while no
 * bridge instance exists.
 */
#include "games/fans/video_reward_scripts.h"

#include "games/fans/fans_keys.h"
#include "platform/core/game_object.h"
#include "shell/service.h"

namespace sg {

VideoRewardScripts::VideoRewardScripts() {
  Expose("Watch", [this] { Watch(); });
}

void VideoRewardScripts::Watch() {
  if (Service* bridge = Service::instance.get())
    bridge->CallVideo(fans_keys::kBonusVideoRequest);
}

}  // namespace sg
