/*
 * Keeps one list of notices for the whole process, and Active prunes it as it reads.
 */
#include "platform/host/host_notices.h"

#include <algorithm>

namespace sg {

namespace {
std::vector<HostNotice>& Notices() {
  static std::vector<HostNotice> notices;
  return notices;
}
}  // namespace

void HostNotices::Show(std::string text, double untilRealtime, bool toast) {
  Notices().push_back({std::move(text), untilRealtime, toast});
}

std::vector<HostNotice> HostNotices::Active(double realtime) {
  auto& all = Notices();
  // A notice ending exactly at `realtime` is still returned; an expired one is removed for good.
  std::erase_if(all, [&](const HostNotice& n) { return n.untilRealtime < realtime; });
  return all;
}

void HostNotices::Clear() {
  Notices().clear();
}

}  // namespace sg
