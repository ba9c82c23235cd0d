#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/host/host_activity.h"

namespace sg {

struct DesktopHostSettings {
  int layout = 1;         // answer to "get_UI_Type"
  int videoButton = 1;    // answer to "get_Show_Video_Button"
  int commentButton = 0;  // answer to "get_Show_Cm_Button"
  bool reward = true;     // answer to rewarded videos and review dialogs
};

// The host of desktop runs: answers the flag queries at once (delivered before the next frame),
// plays rewarded videos, review dialogs and adverts as short on-screen notices and answers the
// first two after the notice, shows toasts, and quits the app on "gameExit".
class DesktopHost final : public HostActivity {
 public:
  explicit DesktopHost(DesktopHostSettings settings) : settings_(settings) {}
  void Call(std::string_view method, const std::vector<HostArg>& args) override;
  void Tick(double realtime) override;

  std::function<void(const std::string& text)> onToast;
  std::function<void()> onExit;
  static constexpr double kNoticeSeconds = 1.0;

 private:
  struct Pending {
    double due;
    std::string method;
    std::string argument;
  };
  void Answer(std::string method, std::string argument);
  DesktopHostSettings settings_;
  double now_ = 0;
  std::vector<Pending> pending_;
};

}  // namespace sg
