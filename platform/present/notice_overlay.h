#pragma once

#include <vector>

#include "platform/host/host_notices.h"
#include "platform/math/vec.h"
#include "platform/render/draw_list.h"
#include "platform/render/font_atlas.h"

namespace sg {

// Appends the desktop host's notices over everything: the stand-ins for adverts, videos and
// review dialogs as a card in the middle of a dimmed screen, toasts as dark pills near the
// bottom, newest lowest. Sizes follow the shorter side of the screen.
void AppendHostNotices(DrawList& list, FontAtlas& fonts, const std::vector<HostNotice>& notices,
                       Vec2 screen);

}  // namespace sg
