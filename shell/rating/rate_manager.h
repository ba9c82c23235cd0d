#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {

// Opens the app's store page so that the player can rate it. The addresses are scene data; the
// Android one is the one opened (desktop builds hand it to the browser). The defaults are our own
// placeholder pages under a reserved domain, to be replaced by the real listings when published.
class RateManager : public Component {
 public:
  RateManager();

  static Ref<RateManager> instance;
  std::string AndroidUrl = "https://sevengames.example/store/android";
  std::string IOSUrl = "https://sevengames.example/store/ios";

  void Awake() override;
  void rateGame();
};

}  // namespace sg
