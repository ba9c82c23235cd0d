#pragma once

#include <memory>
#include <string>

#include "platform/render/draw_list.h"
#include "platform/render/font_atlas.h"

namespace sg {

struct RenderStats {
  int shadowPasses = 0;
  int cameraPasses = 0;
  int drawCalls = 0;
  int meshInstances = 0;
  int triangles = 0;  // mesh triangles only
  int quads = 0;      // sprites, particles, glyphs and UI quads
  int lineVertices = 0;
};

// Draws DrawLists with OpenGL 3.3 into whatever framebuffer is bound (the window's, or an
// offscreen one). Create it after the window, with its context current, and destroy it before
// the window.
class GpuRenderer {
 public:
  // Compiles the shaders and uploads the built-in meshes. Returns null and fills *error when
  // the driver refuses them.
  static std::unique_ptr<GpuRenderer> Create(std::string* error);
  ~GpuRenderer();
  GpuRenderer(const GpuRenderer&) = delete;
  GpuRenderer& operator=(const GpuRenderer&) = delete;

  // The atlas that glyph quads refer to. Not owned; it must outlive the renderer or be reset.
  void SetFontAtlas(FontAtlas* atlas) { fonts_ = atlas; }

  // Draws the whole frame: camera passes, then the UI. The framebuffer size is in pixels.
  void Render(const DrawList& list, int framebufferWidth, int framebufferHeight);
  // Confines the next Renders, clears included, to a rectangle of framebuffer pixels (origin
  // bottom-left): redrawing only the part of a kept frame that changed. Off by default.
  void LimitTo(int x, int y, int width, int height);
  void Unlimited() { limited_ = false; }

  const RenderStats& stats() const { return stats_; }

 private:
  struct Pipelines;
  explicit GpuRenderer(std::unique_ptr<Pipelines> pipelines);
  void DrawBatches(const Mat4& viewProjection, const DirectionalLight& light, bool depthTest);
  // glScissor within the limit.
  void Scissor(int x, int y, int width, int height) const;
  // Renders the pass's shadow map (perspective passes) and sets how its meshes are lit.
  void PrepareLook(const DrawList& list, const CameraPass& pass);

  std::unique_ptr<Pipelines> pipelines_;
  FontAtlas* fonts_ = nullptr;
  RenderStats stats_;
  bool limited_ = false;
  int limit_[4] = {0, 0, 0, 0};
};

}  // namespace sg
