/*
 * Draws the engine's lists into the window and swaps only when something was drawn. Attach
 * installs Draw as the SceneRenderer's output; Draw compares the incoming list with shown_, then
 * skips it, redraws parts or redraws everything, and sets drawnSinceShow_ for Show to turn into
 * one swap. stale_, the shown size and keptValid_ track whether the window and the kept
 * framebuffer still match shown_. Detach has to come before destruction, because the installed
 * output captures this.
 */
#include "platform/present/window_presenter.h"

#include <cstdio>

#include "platform/engine/engine.h"
#include "platform/present/scene_renderer.h"
#include "platform/render/frame_damage.h"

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

bool WindowPresenter::PrepareKeptFrame(int width, int height) {
  if (keptFailed_)
    return false;
  std::string error;
  // A new or resized target holds no usable picture, so keptValid_ drops and the next partial
  // frame fills it whole. A failure sets keptFailed_ for good, so the message prints once.
  if (!kept_) {
    kept_ = OffscreenTarget::Create(width, height, 0, &error);
    keptValid_ = false;
  } else if (kept_->width() != width || kept_->height() != height) {
    keptValid_ = false;
    if (!kept_->Resize(width, height, &error))
      kept_.reset();
  }
  if (!kept_) {
    keptFailed_ = true;
    std::fprintf(stderr, "render: no framebuffer to keep frames in (%s); frames are drawn whole\n",
                 error.c_str());
  }
  return kept_ != nullptr;
}

void WindowPresenter::RenderParts(const DrawList& list, const std::vector<DamageRect>& parts,
                                  int width, int height) {
  // Counts one frame however many boxes follow. The whole list is rendered once per box, and the
  // limit is lifted afterwards so that later frames are not clipped.
  ++partialFrames_;
  for (const DamageRect& r : parts) {
    renderer_->LimitTo(r.x, r.y, r.width, r.height);
    renderer_->Render(list, width, height);
  }
  renderer_->Unlimited();
}

void WindowPresenter::Draw(const DrawList& list) {
  const int width = window_.width(), height = window_.height();
  // The window shows shown_ as it was drawn.
  const bool current = !stale_ && width == shownWidth_ && height == shownHeight_;
  const bool unchanged = current && list == shown_;
  const bool wanted = mustDraw_ && mustDraw_();
  if (unchanged && !wanted)
    return;
  // No damage value means a whole redraw: a stale or resized window, an unchanged list that must
  // be read back, or a change FrameDamage cannot box.
  const std::optional<std::vector<DamageRect>> damage =
      current && !unchanged ? FrameDamage(shown_, list, width, height) : std::nullopt;
  if (damage && damage->empty() && !wanted) {
    shown_ = list;  // what changed is off the screen
    return;
  }
  stale_ = false;
  shownWidth_ = width;
  shownHeight_ = height;
  if (damage && window_.keepsBackBuffer()) {
    window_.BeginFrame();
    RenderParts(list, *damage, width, height);
  } else if (damage && PrepareKeptFrame(width, height)) {
    // Parts can only be drawn over a picture of shown_. BeginFrame waits until kept_ is finished,
    // so the copy lands in the window.
    kept_->Bind();
    if (keptValid_)
      RenderParts(list, *damage, width, height);
    else
      renderer_->Render(list, width, height);
    keptValid_ = true;
    window_.BeginFrame();
    kept_->CopyToBound();
  } else {
    window_.BeginFrame();
    renderer_->Render(list, width, height);
    // This path bypasses kept_, which stays valid only if the list did not change.
    keptValid_ = keptValid_ && unchanged;
  }
  if (!unchanged)
    shown_ = list;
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
  // Forces a whole draw even for a repeated list, so Show swaps on each call.
  stale_ = true;
  Draw(list);
  Show();
}

}  // namespace sg
