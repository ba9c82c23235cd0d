#include "platform/render/gpu_renderer.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <vector>

#include "platform/render/gl_api.h"
#include "platform/render/gpu_line_pipeline.h"
#include "platform/render/gpu_mesh_pipeline.h"
#include "platform/render/gpu_quad_pipeline.h"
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
  ShadowMap shadows;
  bool shadowsReady = false;
  MeshPassLook look;      // the current camera pass's; plain for the UI
  RenderBatches batches;  // reused every pass to keep its memory
};

GpuRenderer::GpuRenderer(std::unique_ptr<Pipelines> pipelines) : pipelines_(std::move(pipelines)) {}

GpuRenderer::~GpuRenderer() = default;

std::unique_ptr<GpuRenderer> GpuRenderer::Create(std::string* error) {
  auto pipelines = std::make_unique<Pipelines>();
  if (!pipelines->meshes.Init(error) || !pipelines->quads.Init(error) ||
      !pipelines->lines.Init(error)) {
    return nullptr;
  }
  // A driver without depth textures still draws, without shadows.
  std::string shadowError;
  pipelines->shadowsReady = pipelines->shadows.Init(kShadowMapSize, &shadowError);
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
  for (const size_t index : order) {
    const CameraPass& pass = list.cameras[index];
    const PixelRect r = ToPixels(pass.viewport, framebufferWidth, framebufferHeight);
    if (r.width <= 0 || r.height <= 0)
      continue;
    PrepareLook(list, pass);
    glViewport(r.x, r.y, r.width, r.height);
    Scissor(r.x, r.y, r.width, r.height);
    if (pass.clear == ClearMode::kColorAndDepth) {
      glClearColor(pass.clearColor.r, pass.clearColor.g, pass.clearColor.b, pass.clearColor.a);
      glDepthMask(GL_TRUE);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (pass.clear == ClearMode::kDepthOnly) {
      glDepthMask(GL_TRUE);
      glClear(GL_DEPTH_BUFFER_BIT);
    }
    p.batches.Clear();
    BuildCameraBatches(list, pass, static_cast<float>(r.height), p.batches);
    DrawBatches(pass.projection * pass.view, list.light, true);
    ++stats_.cameraPasses;
  }

  p.look = MeshPassLook{};
  if (!list.ui.empty()) {
    glViewport(0, 0, framebufferWidth, framebufferHeight);
    Scissor(0, 0, framebufferWidth, framebufferHeight);
    if (cover >= 0) {
      const Color c = list.ui[static_cast<size_t>(cover)].style.color;
      glClearColor(c.r, c.g, c.b, 1);
      glDepthMask(GL_TRUE);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    p.batches.Clear();
    BuildUiBatches(list.ui, p.batches, cover + 1);
    const Mat4 pixels = Mat4::Ortho(0, static_cast<float>(framebufferWidth), 0,
                                    static_cast<float>(framebufferHeight), -1, 1);
    DrawBatches(pixels, list.light, false);
  }
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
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
  p.batches.Clear();
  BuildShadowBatches(list, pass, p.batches);
  if (p.batches.commands.empty())
    return;
  const Mat4 lightViewProjection = ShadowMap::LightViewProjection(pass, list.light);
  p.meshes.Upload(p.batches.meshes);
  p.shadows.Begin();
  p.meshes.BeginShadow(lightViewProjection);
  for (const BatchCommand& c : p.batches.commands)
    p.meshes.Draw(c);
  p.shadows.End();
  ++stats_.shadowPasses;
  p.look.shadowTexture = p.shadows.texture();
  p.look.shadowSize = p.shadows.size();
  p.look.lightViewProjection = lightViewProjection;
}

void GpuRenderer::DrawBatches(const Mat4& viewProjection, const DirectionalLight& light,
                              bool depthTest) {
  Pipelines& p = *pipelines_;
  const RenderBatches& b = p.batches;
  if (b.commands.empty())
    return;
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
}

}  // namespace sg
