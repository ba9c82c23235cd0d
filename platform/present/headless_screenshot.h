#pragma once

#include "platform/present/present_options.h"

namespace sg {

class Engine;

// The --screenshot of a headless run: the frame due is drawn once through a hidden window that
// is opened for it and closed right after (it works without a display through SDL's offscreen
// driver). Runs that never reach --at never touch the video system.
void CaptureHeadlessScreenshot(Engine& engine, const PresentOptions& options,
                               ScreenshotResult& result);

}  // namespace sg
