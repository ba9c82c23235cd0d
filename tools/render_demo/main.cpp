// Draws a scene that uses every renderer feature, in a window or into a PNG.
//
//   render_demo                       interactive window (Escape quits, F11 fullscreen,
//                                     O switches portrait/landscape, events are printed)
//   render_demo --screenshot out.png  renders one frame offscreen and writes it
//   render_demo --frames 300 --busy   renders offscreen and prints the mean frame cost
//   options: --sheet (shape and icon sheet), --show (a visible window for the above), --size WxH,
//   --time seconds (animation time of the screenshot), --no-msaa

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/font_atlas.h"
#include "platform/render/gpu_renderer.h"
#include "platform/render/window.h"
#include "tools/render_demo/demo_scene.h"

namespace {

// The defaults describe a run without arguments. An empty screenshot path together with zero
// frames is what selects the interactive window.
struct Args {
  std::string screenshot;
  int frames = 0;
  int width = 1280, height = 720;
  float time = 1.2f;
  bool busy = false;
  bool sheet = false;
  bool show = false;  // render --screenshot/--frames in a visible window instead of offscreen
  bool msaa = true;
};

// Reads the arguments from left to right, and a repeated option overrides the earlier one. An
// option that lacks its value matches no branch and ends in the final else, like an unknown word.
// On false, args may already be partly changed.
bool Parse(int argc, char** argv, Args* args) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool hasValue = i + 1 < argc;
    if (a == "--screenshot" && hasValue) {
      args->screenshot = argv[++i];
    } else if (a == "--frames" && hasValue) {
      // atoi turns text that is not a number into 0, which counts as no frame limit at all.
      args->frames = std::atoi(argv[++i]);
    } else if (a == "--size" && hasValue) {
      // Both numbers are required: "800" alone converts one field and is refused.
      if (std::sscanf(argv[++i], "%dx%d", &args->width, &args->height) != 2)
        return false;
    } else if (a == "--time" && hasValue) {
      args->time = static_cast<float>(std::atof(argv[++i]));
    } else if (a == "--busy") {
      args->busy = true;
    } else if (a == "--show") {
      args->show = true;
    } else if (a == "--sheet") {
      args->sheet = true;
    } else if (a == "--no-msaa") {
      args->msaa = false;
    } else {
      return false;
    }
  }
  return true;
}

// The name is printed with an explicit length, so it needs no terminating zero, whereas the text
// does.
void PrintEvent(const sg::InputEvent& e) {
  std::printf(
      "event %d name=%.*s pos=(%.0f,%.0f) button=%d finger=%lld device=%d value=%.2f "
      "size=%dx%d text=%s\n",
      static_cast<int>(e.type), static_cast<int>(e.name.size()), e.name.data(), e.position.x,
      e.position.y, e.button, static_cast<long long>(e.finger), e.device, e.value, e.width,
      e.height, e.text);
}

int RunFrames(sg::Window& window, sg::GpuRenderer& renderer, sg::FontAtlas& fonts,
              const Args& args) {
  sg::DrawList list;
  const demo::DemoOptions options{args.busy, args.sheet};
  // With --screenshot alone the count is 0, and one frame is still needed to fill the list.
  const int frames = std::max(1, args.frames);
  double totalMs = 0;
  double buildMs = 0;
  for (int f = 0; f < frames; ++f) {
    const auto start = std::chrono::steady_clock::now();
    // The animation advances by a fixed 1/60 second per frame, so the content doesn't depend on
    // how fast the machine draws.
    demo::BuildDemoScene(list, fonts, args.time + f / 60.0f, window.width(), window.height(),
                         options);
    const auto built = std::chrono::steady_clock::now();
    window.BeginFrame();
    renderer.Render(list, window.width(), window.height());
    window.Swap();  // offscreen this finishes the frame, so the time includes the rasterizer
    const auto end = std::chrono::steady_clock::now();
    if (f > 0 || frames == 1) {  // the first frame also rasterizes every glyph
      totalMs += std::chrono::duration<double, std::milli>(end - start).count();
      buildMs += std::chrono::duration<double, std::milli>(built - start).count();
    }
  }
  // Must match the condition in the loop: 300 frames give 299 measured ones, and a single frame
  // counts itself.
  const int measured = frames > 1 ? frames - 1 : 1;
  const sg::RenderStats& s = renderer.stats();
  std::printf(
      "%dx%d, %d frames: %.2f ms per frame (%.2f ms building the list); %d passes, "
      "%d draw calls, %d meshes, %d triangles, %d quads, %d line vertices\n",
      window.width(), window.height(), measured, totalMs / measured, buildMs / measured,
      s.cameraPasses, s.drawCalls, s.meshInstances, s.triangles, s.quads, s.lineVertices);
  if (!args.screenshot.empty()) {
    // Draws the list of the last frame again and reads it before any Swap, since a swap may leave
    // the back buffer undefined. With --frames 300 and the default time, the picture shows 1.2 +
    // 299 / 60, about 6.18 seconds.
    window.BeginFrame();
    renderer.Render(list, window.width(), window.height());
    if (!sg::WritePng(window.ReadPixels(), args.screenshot)) {
      std::fprintf(stderr, "cannot write %s\n", args.screenshot.c_str());
      return 1;
    }
    std::printf("wrote %s\n", args.screenshot.c_str());
  }
  return 0;
}

// Loops until a quit event or Escape returns 0. The animation follows the real clock from zero, so
// --time has no effect here.
int RunInteractive(sg::Window& window, sg::GpuRenderer& renderer, sg::FontAtlas& fonts,
                   const Args& args) {
  sg::DrawList list;
  std::vector<sg::InputEvent> events;
  const auto start = std::chrono::steady_clock::now();
  bool portrait = false;
  for (;;) {
    events.clear();
    window.PollEvents(events);
    for (const sg::InputEvent& e : events) {
      PrintEvent(e);
      if (e.type == sg::InputEventType::kQuit)
        return 0;
      // Skipping repeats keeps a held F11 or O from switching back and forth.
      if (e.type != sg::InputEventType::kKeyDown || e.repeat)
        continue;
      if (e.name == "Escape")
        return 0;
      if (e.name == "F11")
        window.SetFullscreen(!window.fullscreen());
      if (e.name == "O") {
        portrait = !portrait;
        window.SetSize(portrait ? 540 : 960, portrait ? 960 : 540);
      }
    }
    const float t = std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count();
    // The size is asked for again each frame, so a resize or a turn to portrait shows in the very
    // next list.
    demo::BuildDemoScene(list, fonts, t, window.width(), window.height(), {args.busy, args.sheet});
    window.BeginFrame();
    renderer.Render(list, window.width(), window.height());
    window.Swap();
  }
}

}  // namespace

int main(int argc, char** argv) {
  Args args;
  if (!Parse(argc, argv, &args)) {
    std::fprintf(stderr,
                 "usage: render_demo [--screenshot out.png] [--frames n] [--busy] [--sheet] "
                 "[--show] [--size WxH] "
                 "[--time s] [--no-msaa]\n");
    return 2;
  }
  sg::WindowOptions options;
  options.title = "render demo";
  options.width = args.width;
  options.height = args.height;
  const bool batch = !args.screenshot.empty() || args.frames > 0;
  options.hidden = batch && !args.show;
  // A hidden window doesn't wait for the display, so timings show the real cost. With --show,
  // vsync is on and the measured time can include waiting.
  options.vsync = !options.hidden;
  options.msaaSamples = args.msaa ? 4 : 0;
  std::string error;
  auto window = sg::Window::Open(options, &error);
  if (!window) {
    std::fprintf(stderr, "render_demo: %s\n", error.c_str());
    return 1;
  }
  auto renderer = sg::GpuRenderer::Create(&error);
  if (!renderer) {
    std::fprintf(stderr, "render_demo: %s\n", error.c_str());
    return 1;
  }
  sg::FontAtlas fonts;
  fonts.AddDefaultFaces();
  // The renderer receives a pointer to the local atlas, so the atlas has to exist for as long as
  // the renderer uses it.
  renderer->SetFontAtlas(&fonts);
  const int result = batch ? RunFrames(*window, *renderer, fonts, args)
                           : RunInteractive(*window, *renderer, fonts, args);
  // Locals are destroyed in reverse order, which would end the atlas before the renderer that
  // points to it. Releasing the renderer here, with atlas and window both alive, avoids that.
  renderer.reset();
  return result;
}
