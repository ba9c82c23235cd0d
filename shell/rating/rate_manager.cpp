/*
 * Awake publishes this component through a static reference, replacing any earlier one; the
 * exposed handler opens `AndroidUrl`.
 */
#include "shell/rating/rate_manager.h"

#include "platform/engine/application.h"

namespace sg {

Ref<RateManager> RateManager::instance;

RateManager::RateManager() {
  Expose("rateGame", [this] { rateGame(); });
}

void RateManager::Awake() {
  instance = this;
}

void RateManager::rateGame() {
  Application::OpenURL(AndroidUrl);
}

}  // namespace sg
