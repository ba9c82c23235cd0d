#include "platform/render/gpu_renderer.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <vector>

#include "platform/render/edge_smoothing.h"
#include "platform/render/gl_api.h"
#include "platform/render/gpu_line_pipeline.h"
#include "platform/render/gpu_mesh_pipeline.h"
#include "platform/render/gpu_quad_pipeline.h"
#include "platform/render/gpu_sky_pipeline.h"
#include "platform/render/render_batches.h"
#include "platform/render/shadow_map.h"

namespace sg {

namespace {
constexpr int kShadowMapSize = 512;  // texels of the sun's depth map, each side
}  // namespace

struct GpuRenderer::Pipelines {
  GpuMeshPipeline meshes;
  GpuQuadPipeline quads;
  GpuLinePipeline lines;
  GpuSkyPipeline sky;
  ShadowMap shadows;
  bool shadowsReady = false;
  EdgeSmoothing smoothing;  // the target the perspective passes draw into, and its post pass
  bool smoothingReady = false;
  MeshPassLook look;      // the current camera pass's; plain for the UI
  RenderBatches batches;  // reused every pass to keep its memory
};

GpuRenderer::GpuRenderer(std::unique_ptr<Pipelines> pipelines) : pipelines_(std::move(pipelines)) {}

GpuRenderer::~GpuRenderer() = default;

std::unique_ptr<GpuRenderer> GpuRenderer::Create(std::string* error) {
  auto pipelines = std::make_unique<Pipelines>();
  if (!pipelines->meshes.Init(error) || !pipelines->quads.Init(error) ||
      !pipelines->lines.Init(error) || !pipelines->sky.Init(error)) {
    return nullptr;
  }
  // A driver without depth textures still draws, without shadows.
  std::string shadowError;
  pipelines->shadowsReady = pipelines->shadows.Init(kShadowMapSize, &shadowError);
  // Nor one that refuses the post pass: its 3D edges stay hard.
  std::string smoothingError;
  pipelines->smoothingReady = pipelines->smoothing.Init(&smoothingError);
  return std::unique_ptr<GpuRenderer>(new GpuRenderer(std::move(pipelines)));
}

namespace {

struct PixelRect {
  int x, y, width, height;
};

PixelRect ToPixels(const ViewportRect& v, int width, int height) {
  const int x0 = std::clamp(static_cast<int>(std::lround(v.x * width)), 0, width);
  const int y0 = std::clamp(static_cast<int>(std::lround(v.y * height)), 0, height);
  const int x1 = std::clamp(static_cast<int>(std::lround((v.x + v.width) * width)), 0, width);
  const int y1 = std::clamp(static_cast<int>(std::lround((v.y + v.height) * height)), 0, height);
  return {x0, y0, x1 - x0, y1 - y0};
}

void SetBlending(bool on) {
  if (on) {
    glEnable(GL_BLEND);
    // Straight alpha in, and a framebuffer alpha that stays meaningful for screenshots.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  } else {
    glDisable(GL_BLEND);
  }
}

}  // namespace

void GpuRenderer::Render(const DrawList& list, int framebufferWidth, int framebufferHeight) {
  stats_ = {};
  if (framebufferWidth <= 0 || framebufferHeight <= 0)
    return;
  Pipelines& p = *pipelines_;
  if (fonts_)
    p.quads.SyncAtlas(*fonts_);

  glEnable(GL_SCISSOR_TEST);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);

  // A full-screen opaque background hides every camera pass and the UI under it.
  const int cover = LastOpaqueScreenCover(list.ui, static_cast<float>(framebufferWidth),
                                          static_cast<float>(framebufferHeight));
  std::vector<size_t> order(cover >= 0 ? 0 : list.cameras.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    return list.cameras[a].depth < list.cameras[b].depth;
  });
  std::vector<PixelRect> drawn;
  for (const size_t index : order) {
    const PixelRect r = ToPixels(list.cameras[index].viewport, framebufferWidth, framebufferHeight);
    if (r.width > 0 && r.height > 0)
      drawn.push_back(r);
  }
  GLint output = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &output);
  const bool smooth = SmoothsEdges(list, order, framebufferWidth, framebufferHeight);
  for (const size_t index : order) {
    const CameraPass& pass = list.cameras[index];
    const PixelRect r = ToPixels(pass.viewport, framebufferWidth, framebufferHeight);
    if (r.width <= 0 || r.height <= 0 || !WithinLimit(r.x, r.y, r.width, r.height))
      continue;
    PrepareLook(list, pass);
    glViewport(r.x, r.y, r.width, r.height);
    Scissor(r.x, r.y, r.width, r.height);
    std::optional<SkyColours> sky;
    if (pass.clear == ClearMode::kColorAndDepth) {
      glClearColor(pass.clearColor.r, pass.clearColor.g, pass.clearColor.b, pass.clearColor.a);
      glDepthMask(GL_TRUE);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      if (list.light.skyGradient > 0 && !CameraFrameOf(pass).orthographic)
        sky = SkyColours{pass.clearColor, SkyZenithColor(pass.clearColor, list.light.skyGradient)};
    } else if (pass.clear == ClearMode::kDepthOnly) {
      glDepthMask(GL_TRUE);
      glClear(GL_DEPTH_BUFFER_BIT);
    }
    p.batches.Clear();
    BuildCameraBatches(list, pass, static_cast<float>(r.height), p.batches);
    DrawBatches(pass.projection * pass.view, list.light, true, sky ? &*sky : nullptr);
    ++stats_.cameraPasses;
  }
  if (smooth) {
    // Into the output pass rectangle by pass rectangle, so pixels no pass covers keep what
    // the output held.
    for (const PixelRect& r : drawn) {
      Scissor(r.x, r.y, r.width, r.height);
      p.smoothing.ResolveInto(static_cast<GLuint>(output));
    }
    stats_.smoothedPasses = static_cast<int>(drawn.size());
  }

  p.look = MeshPassLook{};
  if (!list.ui.empty() || !list.uiCameras.empty()) {
    glViewport(0, 0, framebufferWidth, framebufferHeight);
    Scissor(0, 0, framebufferWidth, framebufferHeight);
    if (cover >= 0) {
      const Color c = list.ui[static_cast<size_t>(cover)].style.color;
      glClearColor(c.r, c.g, c.b, 1);
      glDepthMask(GL_TRUE);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    const Mat4 pixels = Mat4::Ortho(0, static_cast<float>(framebufferWidth), 0,
                                    static_cast<float>(framebufferHeight), -1, 1);
    int next = cover + 1;
    for (const UiCameraPass& view : list.uiCameras) {
      if (view.beforeQuad <= cover)
        continue;  // drawn before the background that hides it
      DrawUiQuads(list, next, view.beforeQuad, pixels);
      next = std::max(next, view.beforeQuad);
      DrawUiCameraPass(list, view.pass, framebufferWidth, framebufferHeight,
                       static_cast<GLuint>(output));
    }
    DrawUiQuads(list, next, -1, pixels);
  }
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
}

void GpuRenderer::DrawUiQuads(const DrawList& list, int first, int last, const Mat4& pixels) {
  if (last >= 0 && last <= first)
    return;
  Pipelines& p = *pipelines_;
  p.batches.Clear();
  BuildUiBatches(list.ui, p.batches, first, last);
  DrawBatches(pixels, list.light, false);
}

void GpuRenderer::DrawUiCameraPass(const DrawList& list, const CameraPass& pass, int width,
                                   int height, GLuint output) {
  Pipelines& p = *pipelines_;
  const PixelRect r = ToPixels(pass.viewport, width, height);
  if (r.width <= 0 || r.height <= 0 || !WithinLimit(r.x, r.y, r.width, r.height))
    return;
  PrepareLook(list, pass);
  // Smoothing draws into the target over a copy of what the UI holds there (a little beyond the
  // rectangle, for the edge search), then copies the rectangle back.
  const bool smooth =
      smoothEdges_ && p.smoothingReady && !OutputMultisamples() && p.smoothing.Begin(width, height);
  if (smooth) {
    constexpr int kMargin = 2;
    Scissor(r.x - kMargin, r.y - kMargin, r.width + 2 * kMargin, r.height + 2 * kMargin);
    p.smoothing.CopyFrom(output, r.x - kMargin, r.y - kMargin, r.width + 2 * kMargin,
                         r.height + 2 * kMargin);
  }
  glViewport(r.x, r.y, r.width, r.height);
  Scissor(r.x, r.y, r.width, r.height);
  glDepthMask(GL_TRUE);
  if (pass.clear == ClearMode::kColorAndDepth) {
    glClearColor(pass.clearColor.r, pass.clearColor.g, pass.clearColor.b, pass.clearColor.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  } else {
    glClear(GL_DEPTH_BUFFER_BIT);  // the UI writes no depth, but an earlier picture may have
  }
  p.batches.Clear();
  BuildCameraBatches(list, pass, static_cast<float>(r.height), p.batches);
  DrawBatches(pass.projection * pass.view, list.light, true);
  if (smooth) {
    p.smoothing.ResolveInto(output);
    ++stats_.smoothedPasses;
  }
  ++stats_.cameraPasses;
  ++stats_.uiCameraPasses;
  p.look = MeshPassLook{};
  glViewport(0, 0, width, height);
  Scissor(0, 0, width, height);
}

bool GpuRenderer::OutputMultisamples() const {
  GLint samples = 0;
  glGetIntegerv(GL_SAMPLE_BUFFERS, &samples);
  return samples > 0;
}

bool GpuRenderer::WithinLimit(int x, int y, int width, int height) const {
  if (!limited_)
    return true;
  return x < limit_[0] + limit_[2] && limit_[0] < x + width && y < limit_[1] + limit_[3] &&
         limit_[1] < y + height;
}

bool GpuRenderer::SmoothsEdges(const DrawList& list, const std::vector<size_t>& order, int width,
                               int height) {
  Pipelines& p = *pipelines_;
  if (!smoothEdges_ || !p.smoothingReady || order.empty())
    return false;
  // The first pass must clear: the target does not hold what lies under it.
  const CameraPass* first = nullptr;
  bool perspective = false;
  for (const size_t index : order) {
    const CameraPass& pass = list.cameras[index];
    const PixelRect r = ToPixels(pass.viewport, width, height);
    if (r.width <= 0 || r.height <= 0)
      continue;
    if (!first)
      first = &pass;
    perspective = perspective || !CameraFrameOf(pass).orthographic;
  }
  if (!first || first->clear != ClearMode::kColorAndDepth || !perspective)
    return false;
  // An output that multisamples itself has smooth edges already.
  if (OutputMultisamples())
    return false;
  if (!p.smoothing.Begin(width, height)) {
    p.smoothingReady = false;  // the driver refused the target: draw straight from now on
    return false;
  }
  return true;
}

void GpuRenderer::LimitTo(int x, int y, int width, int height) {
  limited_ = true;
  limit_[0] = x;
  limit_[1] = y;
  limit_[2] = std::max(0, width);
  limit_[3] = std::max(0, height);
}

void GpuRenderer::Scissor(int x, int y, int width, int height) const {
  if (limited_) {
    const int x0 = std::max(x, limit_[0]), y0 = std::max(y, limit_[1]);
    const int x1 = std::min(x + width, limit_[0] + limit_[2]);
    const int y1 = std::min(y + height, limit_[1] + limit_[3]);
    x = x0;
    y = y0;
    width = std::max(0, x1 - x0);
    height = std::max(0, y1 - y0);
  }
  glScissor(x, y, width, height);
}

void GpuRenderer::PrepareLook(const DrawList& list, const CameraPass& pass) {
  Pipelines& p = *pipelines_;
  const CameraFrame camera = CameraFrameOf(pass);
  p.look = MeshPassLook{};
  p.look.cameraPosition = camera.position;
  p.look.fogColor = pass.clearColor;
  p.look.fog = !camera.orthographic && pass.clear == ClearMode::kColorAndDepth;
  if (!p.shadowsReady || !ShadowMap::WantsShadows(pass, list.light))
    return;
  const Mat4 lightViewProjection = ShadowMap::LightViewProjection(pass, list.light);
  p.batches.Clear();
  BuildShadowBatches(list, pass, lightViewProjection, p.batches);
  if (p.batches.commands.empty())
    return;
  p.meshes.Upload(p.batches.meshes);
  p.shadows.Begin();
  p.meshes.BeginShadow(lightViewProjection);
  for (const BatchCommand& c : p.batches.commands) {
    // Closed meshes cast with the faces turned from the sun only: half the depth writes, and the
    // lit faces then compare against the far side, well clear of acne. Open meshes have no
    // far side and cast with both faces.
    if (ShadowMap::CastsWithBackFaces(c.mesh)) {
      glEnable(GL_CULL_FACE);
      glCullFace(GL_FRONT);
      glFrontFace(c.mirrored ? GL_CCW : GL_CW);
    } else {
      glDisable(GL_CULL_FACE);
    }
    p.meshes.Draw(c);
  }
  glCullFace(GL_BACK);
  p.shadows.End();
  ++stats_.shadowPasses;
  p.look.shadowTexture = p.shadows.texture();
  p.look.shadowSize = p.shadows.size();
  p.look.lightViewProjection = lightViewProjection;
}

void GpuRenderer::DrawSky(const Mat4& viewProjection, const SkyColours& sky) {
  // Behind everything opaque: only the pixels the meshes left empty pass the depth test.
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  SetBlending(false);
  pipelines_->sky.Draw(viewProjection, sky.horizon, sky.zenith);
  ++stats_.skyPasses;
}

void GpuRenderer::DrawBatches(const Mat4& viewProjection, const DirectionalLight& light,
                              bool depthTest, const SkyColours* sky) {
  Pipelines& p = *pipelines_;
  const RenderBatches& b = p.batches;
  if (b.commands.empty()) {
    if (sky)
      DrawSky(viewProjection, *sky);
    return;
  }
  if (!b.meshes.empty())
    p.meshes.Upload(b.meshes);
  if (!b.quads.empty())
    p.quads.Upload(b.quads);
  if (!b.lines.empty())
    p.lines.Upload(b.lines);
  if (depthTest) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
  } else {
    glDisable(GL_DEPTH_TEST);
  }

  enum class Program { kNone, kMesh, kQuad, kLine };
  Program program = Program::kNone;
  std::optional<BatchKind> state;
  for (const BatchCommand& c : b.commands) {
    if (sky && c.kind != BatchKind::kOpaqueMesh) {
      DrawSky(viewProjection, *sky);
      sky = nullptr;
      program = Program::kNone;  // the sky changed the program and the depth and cull state
      state.reset();
    }
    const bool isMesh = c.kind == BatchKind::kOpaqueMesh || c.kind == BatchKind::kTransparentMesh;
    const Program wanted = isMesh                        ? Program::kMesh
                           : c.kind == BatchKind::kQuads ? Program::kQuad
                                                         : Program::kLine;
    if (wanted != program) {
      program = wanted;
      if (program == Program::kMesh)
        p.meshes.Begin(viewProjection, light, p.look);
      if (program == Program::kQuad)
        p.quads.Begin(viewProjection);
      if (program == Program::kLine)
        p.lines.Begin(viewProjection);
    }
    if (state != c.kind) {
      state = c.kind;
      // Opaque meshes write depth; everything drawn over them only tests it.
      const bool opaque = c.kind == BatchKind::kOpaqueMesh;
      glDepthMask(opaque ? GL_TRUE : GL_FALSE);
      SetBlending(!opaque);
      if (isMesh) {
        glEnable(GL_CULL_FACE);
      } else {
        glDisable(GL_CULL_FACE);
      }
    }
    ++stats_.drawCalls;
    switch (c.kind) {
      case BatchKind::kOpaqueMesh:
      case BatchKind::kTransparentMesh:
        // The built-in meshes wind clockwise as seen from outside once the view flips the
        // left-handed world; a mirroring model flips that again.
        glFrontFace(c.mirrored ? GL_CCW : GL_CW);
        stats_.triangles += p.meshes.Draw(c);
        stats_.meshInstances += c.count;
        break;
      case BatchKind::kQuads:
        p.quads.Draw(c);
        stats_.quads += c.count;
        break;
      case BatchKind::kLines:
        p.lines.Draw(c);
        stats_.lineVertices += c.count;
        break;
    }
  }
  if (sky)
    DrawSky(viewProjection, *sky);
}

}  // namespace sg
