#pragma once

#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/prefab.h"
#include "platform/core/ref.h"

namespace sg {

class UI_PlayerInfo;

// The ranking panel: one row per runner, made when the level starts with the runners' names.
class UI_PlayersInfo : public Component {
 public:
  static Ref<UI_PlayersInfo> instance;

  Ref<GameObject> infoPanel;
  Prefab infoTemplate;
  std::vector<Ref<UI_PlayerInfo>> playersInfoList;

  void Awake() override;
  void Start() override;
  // Shows the knocked-out marker of the first row that reads `name`.
  void UpdateDeadInfo(std::string_view name);
};

}  // namespace sg
