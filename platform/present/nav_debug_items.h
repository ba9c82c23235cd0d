#pragma once

#include "platform/render/draw_list.h"

namespace sg {

// Appends the navigation debug view (mesh outlines and agents' paths) as thin lines over the
// world, when it is switched on (NavMesh::debugDraw).
void AppendNavDebugItems(DrawList& list);

}  // namespace sg
