#pragma once

#include <memory>
#include <string>
#include <vector>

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
  int skyPasses = 0;       // camera passes that drew the sky gradient
  int smoothedPasses = 0;  // camera passes whose edges the post pass smoothed
  int uiCameraPasses = 0;  // camera passes drawn among the UI (counted in cameraPasses too)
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

  // Draws the whole frame: camera passes, then the UI with the passes placed among it. The
  // framebuffer size is in pixels.
  void Render(const DrawList& list, int framebufferWidth, int framebufferHeight);
  // Confines the next Renders, clears included, to a rectangle of framebuffer pixels (origin
  // bottom-left): redrawing only the part of a kept frame that changed. Off by default.
  void LimitTo(int x, int y, int width, int height);
  void Unlimited() { limited_ = false; }
  // Frames with a perspective pass draw their camera passes into an offscreen target that a
  // post pass copies into the output with its edges smoothed, before the UI (whose distance
  // fields smooth themselves). Off draws them straight into the output, with hard edges.
  // Ignored when the output multisamples itself.
  void SetSmoothEdges(bool on) { smoothEdges_ = on; }

  const RenderStats& stats() const { return stats_; }

 private:
  struct Pipelines;
  explicit GpuRenderer(std::unique_ptr<Pipelines> pipelines);
  struct SkyColours {
    Color horizon, zenith;
  };
  // The batches in order; `sky`, when given, fills the empty background right after the
  // opaque meshes.
  void DrawBatches(const Mat4& viewProjection, const DirectionalLight& light, bool depthTest,
                   const SkyColours* sky = nullptr);
  void DrawSky(const Mat4& viewProjection, const SkyColours& sky);
  // glScissor within the limit.
  void Scissor(int x, int y, int width, int height) const;
  // Renders the pass's shadow map (perspective passes) and sets how its meshes are lit.
  void PrepareLook(const DrawList& list, const CameraPass& pass);
  // Whether this frame's camera passes go to the smoothing target; binds it if so.
  bool SmoothsEdges(const DrawList& list, const std::vector<size_t>& order, int width, int height);
  // UI quads `first` to `last` - 1 (-1: to the end).
  void DrawUiQuads(const DrawList& list, int first, int last, const Mat4& pixels);
  // A pass among the UI, into `output` (smoothed there when smoothing is on).
  void DrawUiCameraPass(const DrawList& list, const CameraPass& pass, int width, int height,
                        unsigned output);
  bool OutputMultisamples() const;
  // Whether a rectangle reaches into the part of the frame LimitTo allows.
  bool WithinLimit(int x, int y, int width, int height) const;

  std::unique_ptr<Pipelines> pipelines_;
  FontAtlas* fonts_ = nullptr;
  RenderStats stats_;
  bool smoothEdges_ = true;
  bool limited_ = false;
  int limit_[4] = {0, 0, 0, 0};
};

}  // namespace sg
