#pragma once

namespace sg::clip_names {

// Stable ids of the interface clips the engine brings (games name their own). Scenes refer to
// clips by these strings, so an id, once shipped, is never renamed.

// Interface
inline constexpr char kButtonClick[] = "button_click";
inline constexpr char kBackClick[] = "back_click";
inline constexpr char kPanelOpen[] = "panel_open";
inline constexpr char kLock[] = "lock";
inline constexpr char kUnlock[] = "unlock";
inline constexpr char kCoin[] = "coin";
inline constexpr char kCountdownReady[] = "countdown_ready";
inline constexpr char kCountdownGo[] = "countdown_go";
inline constexpr char kTimerWarning[] = "timer_warning";
inline constexpr char kCaseScroll[] = "case_scroll";  // a ratchet loop while a case spins
inline constexpr char kCaseOpen[] = "case_open";      // a case slot pops open

}  // namespace sg::clip_names
