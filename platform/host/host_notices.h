#pragma once

#include <string>
#include <vector>

namespace sg {

// Short on-screen notices of the desktop host (toasts, stand-ins for adverts, videos and review
// dialogs). The renderer draws the active ones over everything.
struct HostNotice {
  std::string text;
  double untilRealtime = 0;
  bool toast = false;
};

class HostNotices {
 public:
  static void Show(std::string text, double untilRealtime, bool toast);
  static std::vector<HostNotice> Active(double realtime);
  static void Clear();
};

}  // namespace sg
