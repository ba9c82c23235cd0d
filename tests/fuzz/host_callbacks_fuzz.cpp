// Every host callback of the bridge with any text: never crashes. The first byte picks the
// callback, the rest is its argument (none when the input is one byte long).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/game_object.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "shell/service.h"

namespace {

constexpr const char* kCallbacks[] = {
    "GetValueOfVideoCallback",
    "GetValueOfCommentCallback",
    "GetUIType",
    "GetVideoCallback",
    "GetCmCallback",
    "GetPercentCallback",
    "GetShowAdsLevel",
    "GameExit",
    "CallShowToast",
    "CallCheckAgain",
    "OpenInfo",
    "NoSuchCallback",
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0)
    return 0;
  sg::Log::SetStderr(false);
  sg::Engine engine{sg::EngineConfig{}};
  sg::Service::ClearRewards();
  sg::GameObject::Create("Main Camera")->AddComponent<sg::Service>();
  engine.RunFrame(0);
  const char* method = kCallbacks[data[0] % std::size(kCallbacks)];
  std::optional<std::string> text;
  if (size > 1)
    text = std::string(reinterpret_cast<const char*>(data + 1), size - 1);
  engine.host().Post({method, text});
  engine.RunFrame(1.0 / 60.0);
  engine.RunFrame(1.0 / 60.0);
  sg::Service::ClearRewards();
  return 0;
}
