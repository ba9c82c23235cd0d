/*
 * Builds a draw list from the running engine's scene and hands it to the output callback. Render
 * decides whether the frame is needed, Build fills the list in paint order, and PrefetchGlyphs
 * warms the same font atlas that Build draws text with.
 */
#include "platform/present/scene_renderer.h"

#include "platform/engine/engine.h"
#include "platform/host/host_notices.h"
#include "platform/present/camera_passes.h"
#include "platform/present/canvas_items.h"
#include "platform/present/nav_debug_items.h"
#include "platform/present/notice_overlay.h"
#include "platform/present/world_items.h"

namespace sg {

SceneRenderer::SceneRenderer() {
  fonts_.AddDefaultFaces();
}

void SceneRenderer::Build(DrawList& list) {
  Engine& engine = Engine::Current();
  const double realtime = engine.time().realtime;
  // Render passes the same list each time, so the previous frame's items have to go first.
  list.Clear();
  AppendCameraPasses(list);
  AppendWorldItems(list);
  AppendNavDebugItems(list);
  AppendCanvases(list, fonts_, realtime);
  const Vec2 screen{float(engine.screen().width), float(engine.screen().height)};
  AppendHostNotices(list, fonts_, HostNotices::Active(realtime), screen);
}

void SceneRenderer::Render() {
  // Checked before building, so a skipped frame leaves lastList at the last one drawn.
  if (!output_ || (wants_ && !wants_()))
    return;
  Build(list_);
  output_(list_);
}

void PrefetchGlyphs(std::string_view text) {
  Engine* engine = Engine::CurrentOrNull();
  SceneRenderer* scene = engine != nullptr ? engine->FindSystem<SceneRenderer>() : nullptr;
  if (scene != nullptr && scene->hasOutput())
    scene->fonts().Prefetch(text);
}

}  // namespace sg
