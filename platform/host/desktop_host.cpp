/*
 * Maps each host method name to an immediate answer, a delayed answer or a local effect, and
 * ignores other names. Delayed answers wait in pending_ until a Tick reaches their due time, and
 * Answer posts both kinds to the attached bridge. Notices and due times count from now_, the time
 * of the latest Tick.
 */
#include "platform/host/desktop_host.h"

#include "platform/host/host_bridge.h"
#include "platform/host/host_notices.h"

namespace sg {

void DesktopHost::Answer(std::string method, std::string argument) {
  if (bridge() != nullptr)
    bridge()->Post({std::move(method), std::move(argument)});
}

void DesktopHost::Call(std::string_view method, const std::vector<HostArg>& args) {
  const std::string answer = settings_.reward ? "True" : "False";
  if (method == "get_UI_Type") {
    Answer("GetUIType", std::to_string(settings_.layout));
  } else if (method == "get_Show_Video_Button") {
    Answer("GetValueOfVideoCallback", std::to_string(settings_.videoButton));
  } else if (method == "get_Show_Cm_Button") {
    Answer("GetValueOfCommentCallback", std::to_string(settings_.commentButton));
  } else if (method == "show_Inter_Video_Ad") {
    HostNotices::Show("▶ Rewarded video (desktop)", now_ + kNoticeSeconds, false);
    // Due when the notice ends: a call at 12.0 is answered by the first Tick at about 13.0 or
    // later.
    pending_.push_back({now_ + kNoticeSeconds, "GetVideoCallback", answer});
  } else if (method == "show_Cm_Dialog") {
    HostNotices::Show("★ Review dialog (desktop)", now_ + kNoticeSeconds, false);
    pending_.push_back({now_ + kNoticeSeconds, "GetCmCallback", answer});
  } else if (method == "show_Inter_Ad") {
    HostNotices::Show("Advert (desktop)", now_ + kNoticeSeconds, false);
  } else if (method == "showToast") {
    // A missing or integer first argument gives an empty text instead of an exception from
    // std::get.
    const std::string text = !args.empty() && std::holds_alternative<std::string>(args[0])
                                 ? std::get<std::string>(args[0])
                                 : std::string();
    HostNotices::Show(text, now_ + 2.0, true);
    if (onToast)
      onToast(text);
  } else if (method == "gameExit") {
    if (onExit)
      onExit();
  }
}

void DesktopHost::Tick(double realtime) {
  now_ = realtime;
  std::vector<Pending> due;
  std::erase_if(pending_, [&](Pending& p) {
    // The small slack lets an answer go out in this tick when rounding alone puts its due time
    // after the clock.
    if (p.due > realtime + 1e-9)
      return false;
    due.push_back(std::move(p));
    return true;
  });
  for (auto& p : due)
    Answer(std::move(p.method), std::move(p.argument));
}

}  // namespace sg
