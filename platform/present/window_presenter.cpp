#include "platform/present/window_presenter.h"

#include "platform/engine/engine.h"
#include "platform/present/scene_renderer.h"

namespace sg {

std::unique_ptr<WindowPresenter> WindowPresenter::Create(Window& window, std::string* error) {
  std::unique_ptr<GpuRenderer> renderer = GpuRenderer::Create(error);
  if (!renderer)
    return nullptr;
  return std::unique_ptr<WindowPresenter>(new WindowPresenter(window, std::move(renderer)));
}

WindowPresenter::WindowPresenter(Window& window, std::unique_ptr<GpuRenderer> renderer)
    : window_(window), renderer_(std::move(renderer)) {}

WindowPresenter::~WindowPresenter() = default;

void WindowPresenter::Attach(Engine& engine, std::function<void()> afterDraw,
                             std::function<bool()> mustDraw) {
  SceneRenderer& scene = engine.System<SceneRenderer>();
  renderer_->SetFontAtlas(&scene.fonts());
  afterDraw_ = std::move(afterDraw);
  mustDraw_ = std::move(mustDraw);
  stale_ = true;
  scene.SetOutput([this](const DrawList& list) { Draw(list); });
}

void WindowPresenter::Detach(Engine& engine) {
  engine.System<SceneRenderer>().SetOutput(nullptr);
  renderer_->SetFontAtlas(nullptr);
  afterDraw_ = nullptr;
  mustDraw_ = nullptr;
  stale_ = true;
}

void WindowPresenter::Notice(const InputEvent& event) {
  if (event.type == InputEventType::kWindowResized || event.type == InputEventType::kWindowExposed)
    stale_ = true;
}

void WindowPresenter::Draw(const DrawList& list) {
  const int width = window_.width(), height = window_.height();
  const bool unchanged =
      !stale_ && width == shownWidth_ && height == shownHeight_ && list == shown_;
  if (unchanged && !(mustDraw_ && mustDraw_()))
    return;
  stale_ = false;
  shownWidth_ = width;
  shownHeight_ = height;
  if (!unchanged)
    shown_ = list;
  window_.BeginFrame();
  renderer_->Render(list, width, height);
  if (afterDraw_)
    afterDraw_();
  drawnSinceShow_ = true;
}

bool WindowPresenter::Show() {
  if (!drawnSinceShow_)
    return false;
  drawnSinceShow_ = false;
  window_.Swap();
  ++framesDrawn_;
  return true;
}

void WindowPresenter::ShowList(const DrawList& list) {
  stale_ = true;
  Draw(list);
  Show();
}

}  // namespace sg
