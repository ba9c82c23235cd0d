#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace sg {

using UrlOpener = std::function<void(std::string_view url)>;

// Opens addresses with the desktop's opener program (xdg-open by default), started directly with
// the address as its only argument: no shell ever sees the address, so quotes, `$(...)` and `;`
// in it stay plain characters. Only http and https addresses are passed on
// (Application::IsSafeUrl); anything else is refused with a log line. The opener's standard output
// is discarded so that it cannot mix into the driver's transcript; the child is reaped in the
// background.
UrlOpener SystemUrlOpener(std::string program = "xdg-open");

// Headless runs open nothing: the address is logged ("open address: URL") instead.
UrlOpener LoggingUrlOpener();

}  // namespace sg
