/*
 * Hooks a single picture into the scene renderer's output. The renderer asks the shared request
 * whether a frame is due; the due frame's list is drawn in a temporary hidden window, read back
 * and written out. Success or failure both finish the request, so no later frame is drawn.
 */
#include "platform/present/headless_screenshot.h"

#include <memory>

#include "platform/engine/engine.h"
#include "platform/present/scene_renderer.h"
#include "platform/present/screenshot_request.h"
#include "platform/render/gpu_renderer.h"
#include "platform/render/window.h"

namespace sg {

namespace {

// Draws one list in a hidden window of the screen's size and reads it back.
bool DrawHidden(const DrawList& list, FontAtlas& fonts, int width, int height, PixelImage* image,
                std::string* error) {
  WindowOptions options;
  options.hidden = true;
  options.width = width;
  options.height = height;
  // The one frame is only read back, so there is no display refresh to wait for.
  options.vsync = false;
  auto window = Window::Open(options, error);
  if (!window)
    return false;
  auto renderer = GpuRenderer::Create(error);
  if (!renderer)
    return false;
  renderer->SetFontAtlas(&fonts);
  window->BeginFrame();
  renderer->Render(list, window->width(), window->height());
  *image = window->ReadPixels();
  renderer.reset();  // before the window: it needs the context
  return true;
}

}  // namespace

// The callbacks hold engine, scene and result by reference, so these must stay alive as long as
// the output may run. Only the request is kept alive by the callbacks themselves.
void CaptureHeadlessScreenshot(Engine& engine, const PresentOptions& options,
                               ScreenshotResult& result) {
  auto request = std::make_shared<ScreenshotRequest>(options.screenshotPath, options.screenshotAt);
  SceneRenderer& scene = engine.System<SceneRenderer>();
  scene.SetOutput(
      [request, &engine, &scene, &result](const DrawList& list) {
        PixelImage image;
        std::string error;
        if (!DrawHidden(list, scene.fonts(), engine.screen().width, engine.screen().height, &image,
                        &error)) {
          request->Fail(error);
        } else {
          request->Write(image);
        }
        // Copied from the request on both paths; if no frame ever becomes due, result keeps the
        // values the caller gave it.
        result.written = request->written();
        result.error = request->error();
      },
      [request, &engine] { return request->DueAt(engine.time().realtime); });
}

}  // namespace sg
