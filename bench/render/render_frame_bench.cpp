// Frame cost of a busy scene: hundreds of meshes, sprites and particles plus a text-heavy UI.
// The GPU case renders offscreen, so under xvfb it measures Mesa's software rasterizer.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "platform/render/draw_list.h"
#include "platform/render/font_atlas.h"
#include "platform/render/gpu_renderer.h"
#include "platform/render/render_batches.h"
#include "platform/render/text_draw.h"
#include "platform/render/text_layout.h"
#include "platform/render/window.h"

namespace sg {
namespace {

// Fills a draw list with a synthetic scene on the CPU, then times it at different depths: turning
// the list into batches without a window, and drawing it into a hidden one. Both loops rebuild the
// scene in each iteration, so its cost, text layout included, is part of their figures. A third
// benchmark times text layout alone. Fonts are loaded before each loop and stay out of the timing.
constexpr int kWidth = 960, kHeight = 540;

// `t` only moves and fades things; the counts stay at 301 meshes, 300 sprites, 500 particles and
// 12 buttons, so iterations remain comparable.
void BuildBusyScene(DrawList& list, FontAtlas& fonts, float t) {
  // The callers reuse one list, which would otherwise grow with every iteration.
  list.Clear();
  CameraPass world;
  const Vec3 eye{0, 8, -14};
  world.view = Mat4::View(eye, Quat::LookRotation(Vec3{0, 0, 4} - eye));
  world.projection = Mat4::Perspective(50, static_cast<float>(kWidth) / kHeight, 0.3f, 200);
  // The only camera, so it lands at index 0, where BM_BuildBusyBatches reads it.
  list.cameras.push_back(world);

  MeshInstance floor;
  floor.mesh = PrimitiveMesh::kPlane;
  floor.model = Mat4::TRS({0, 0, 4}, Quat::Identity(), {3, 1, 3});
  floor.color = Color::Rgb8(120, 205, 120);
  list.meshes.push_back(floor);
  for (int i = 0; i < 300; ++i) {
    const float a = i * 0.37f + t;
    // Radii run from 2 to 9.6 in steps of 0.4, then start over every 20 meshes.
    const float r = 2 + (i % 20) * 0.4f;
    MeshInstance m;
    m.mesh = static_cast<PrimitiveMesh>(i % 4);
    m.model = Mat4::TRS({std::cos(a) * r, 0.4f, 4 + std::sin(a) * r}, Quat::Euler(0, a * 50, 0),
                        {0.5f, 0.5f, 0.5f});
    m.color = party_colors::kBySlot[i % 4];
    list.meshes.push_back(m);
  }
  for (int i = 0; i < 300; ++i) {
    SpriteQuad s;
    const float a = i * 0.7f + t;
    s.model = Mat4::TRS({std::cos(a) * 6, 1 + (i % 10) * 0.3f, 4 + std::sin(a) * 6},
                        Quat::Euler(0, 0, a * 40), {1, 1, 1});
    s.size = {0.4f, 0.4f};
    // Shape, colour and order cycle with periods 7, 4 and 5, so a combination comes back only
    // after 140 sprites and neighbours always differ.
    s.style.shape = static_cast<QuadShape>(i % 7);
    s.style.color = party_colors::kBySlot[i % 4];
    s.sortingOrder = i % 5;
    list.sprites.push_back(s);
  }
  ParticleBatch burst;
  burst.style.shape = QuadShape::kCircle;
  for (int i = 0; i < 500; ++i) {
    // Each particle's phase, kept in [0, 1): at t = 0, particle 100 gets 1.3, wrapped to 0.3,
    // which puts it 0.9 out, at height 2.6, with alpha 0.7.
    const float life = std::fmod(t + i * 0.013f, 1.0f);
    const float a = i * 2.39996f;
    Particle p;
    p.position = {std::cos(a) * life * 3, 2 + life * 2, 4 + std::sin(a) * life * 3};
    p.size = 0.15f;
    p.color = Color{1, 0.8f, 0.3f, 1 - life};
    burst.particles.push_back(p);
  }
  list.particles.push_back(burst);

  TextStyle style;
  style.fontSize = 20;
  style.alignV = TextAlignV::kMiddle;
  for (int i = 0; i < 12; ++i) {
    UiQuad button;
    // Centres go from 510 down to 48; a pitch of 42 under a height of 36 leaves gaps of 6.
    button.center = {90, kHeight - 30.0f - i * 42};
    button.size = {160, 36};
    button.style.shape = QuadShape::kRoundedRect;
    button.style.cornerRadius = 10;
    button.style.color = party_colors::kBySlot[i % 4];
    list.ui.push_back(button);
    // Copied to keep the button's y; only x, size, shape and colour change.
    UiQuad icon = button;
    icon.center.x = 28;
    icon.size = {24, 24};
    icon.style.shape = QuadShape::kIconPlay;
    icon.style.color = Color::White();
    list.ui.push_back(icon);
    const TextLayout text =
        LayoutText(fonts, "第" + std::to_string(i + 1) + "关 Level", style, {110, 36});
    // 18 is half the button's height, so the 36-high text box lines up with the button and kMiddle
    // centres the caption in it.
    AppendUiText(fonts, text, {Color::White()}, {46, button.center.y - 18}, list.ui);
  }
}

void BM_BuildBusyBatches(benchmark::State& state) {
  FontAtlas fonts;
  fonts.AddDefaultFaces();
  DrawList list;
  RenderBatches batches;
  float t = 0;
  for (auto _ : state) {
    BuildBusyScene(list, fonts, t += 1 / 60.0f);
    batches.Clear();
    BuildCameraBatches(list, list.cameras[0], kHeight, batches);
    BuildUiBatches(list.ui, batches);
    benchmark::DoNotOptimize(batches.quads.data());
  }
}
BENCHMARK(BM_BuildBusyBatches)->Unit(benchmark::kMillisecond);

void BM_LayoutWrappedParagraph(benchmark::State& state) {
  FontAtlas fonts;
  fonts.AddDefaultFaces();
  TextStyle style;
  style.fontSize = 22;
  // Argument 0 lays out at the fixed size, 1 with best fit.
  style.bestFit = state.range(0) != 0;
  const std::string text =
      "Press and hold to charge the jump, release to leap over the gap. "
      "按住蓄力，松开跳过缺口。连续成功可以获得更多金币和奖励！";
  for (auto _ : state) {
    benchmark::DoNotOptimize(LayoutText(fonts, text, style, {300, 120}));
  }
}
BENCHMARK(BM_LayoutWrappedParagraph)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_RenderBusyFrame(benchmark::State& state) {
  WindowOptions options;
  options.hidden = true;
  options.width = kWidth;
  options.height = kHeight;
  options.msaaSamples = static_cast<int>(state.range(0));
  options.vsync = false;
  std::string error;
  auto window = Window::Open(options, &error);
  if (!window) {
    state.SkipWithError(("no OpenGL: " + error).c_str());
    return;
  }
  auto renderer = GpuRenderer::Create(&error);
  if (!renderer) {
    state.SkipWithError(error.c_str());
    return;
  }
  FontAtlas fonts;
  fonts.AddDefaultFaces();
  renderer->SetFontAtlas(&fonts);
  DrawList list;
  float t = 0;
  for (auto _ : state) {
    BuildBusyScene(list, fonts, t += 1 / 60.0f);
    window->BeginFrame();
    renderer->Render(list, window->width(), window->height());
    window->Swap();  // waits for the rasterizer
  }
  state.counters["draw_calls"] = renderer->stats().drawCalls;
  state.counters["triangles"] = renderer->stats().triangles;
  state.counters["quads"] = renderer->stats().quads;
  // `fonts` is declared after the renderer and would be destroyed first, while the renderer still
  // holds its pointer; the reset ends the renderer before that.
  renderer.reset();
}
// The arguments are MSAA sample counts. Wall time is used because a software rasterizer may work
// on other threads, which the main thread's CPU time would miss.
BENCHMARK(BM_RenderBusyFrame)->Arg(0)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace sg
