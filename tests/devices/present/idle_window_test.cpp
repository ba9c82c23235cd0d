/*
 * Runs a real window's loop by hand, one frame at a time, to check when the presenter swaps and
 * that partial redraws leave the same picture as a whole one. Set-up makes the window and
 * presenter; a test then calls Open, which builds the engine on a scene and attaches it, before
 * any Frame. Each Frame hands input to the presenter and the router, steps the engine and shows
 * the result. Tests judge by the swap result, the presenter's counters and pixels read back after
 * a draw.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/build_list/build_list.h"
#include "platform/core/game_object.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/present/input_router.h"
#include "platform/present/scene_renderer.h"
#include "platform/present/window_presenter.h"
#include "platform/render/window.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"

namespace sg {
namespace {

constexpr double kStep = 1.0 / 60.0;

// The party menu in a real window, frame by frame as the window loop runs it.
class IdleWindowTest : public ::testing::Test {
 protected:
  // A skip or a failed assertion here keeps the test body from running, but TearDown still runs,
  // with some pointers null.
  void SetUp() override {
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0')
      GTEST_SKIP() << "no display (run the suite under xvfb-run)";
    WindowOptions options;
    // Without vsync a swap need not wait for the display, so hundreds of frames don't take their
    // simulated time.
    options.vsync = false;
    std::string error;
    window_ = Window::Open(options, &error);
    ASSERT_NE(window_, nullptr) << error;
    presenter_ = WindowPresenter::Create(*window_, &error);
    ASSERT_NE(presenter_, nullptr) << error;
  }

  // A hook that captures a test's locals by reference is valid only while the test body runs, so
  // no frame may run after it.
  void Open(const char* scene, std::function<void()> afterDraw = {}) {
    Log::SetStderr(false);
    EngineConfig config;
    config.scenes = AppBuildList();
    engine_ = std::make_unique<Engine>(std::move(config));
    RegisterGames();
    engine_->autopilot = engineAutopilot_;
    engine_->LoadSceneNow(engine_->BuildIndexOf(scene));
    // Button rectangles are compared with the window's size and clicked at their centres, so both
    // sizes must agree.
    engine_->screen().width = window_->width();
    engine_->screen().height = window_->height();
    presenter_->Attach(*engine_, std::move(afterDraw));
  }

  // Detaching needs both objects alive, and the window goes last because the presenter was created
  // on it.
  void TearDown() override {
    if (presenter_ && engine_)
      presenter_->Detach(*engine_);
    presenter_.reset();
    engine_.reset();
    window_.reset();
  }

  // One frame: window events plus `extra`, the engine's frame, the show. Whether it swapped.
  bool Frame(const std::vector<InputEvent>& extra = {}, double step = kStep) {
    std::vector<InputEvent> events;
    window_->PollEvents(events);
    events.insert(events.end(), extra.begin(), extra.end());
    // The presenter sees each event too, since an exposed window needs drawing even when the scene
    // is unchanged.
    for (const InputEvent& e : events) {
      presenter_->Notice(e);
      router_.Apply(e, engine_->input());
    }
    router_.Flush(engine_->input());
    engine_->RunFrame(step);
    return presenter_->Show();
  }

  // The first interactable button on the screen, its actions replaced by a counter.
  Button* CountingButton(int* clicks) {
    Button* found = nullptr;
    engine_->world().ForEachObject(false, [&](GameObject& go) {
      auto* button = go.GetComponent<Button>();
      const auto* rect = go.GetComponent<RectTransform>();
      if (button == nullptr || rect == nullptr || !button->interactable)
        return false;
      const Vec2 c = rect->screenRect().center();
      if (c.x < 0 || c.y < 0 || c.x > float(window_->width()) || c.y > float(window_->height()))
        return false;
      found = button;
      return true;
    });
    // Dropping the button's own listeners keeps a click from changing the scene; the counter must
    // outlive the clicks.
    if (found != nullptr) {
      found->RemoveAllListeners();
      found->OnClick("Count", [clicks] { ++*clicks; });
    }
    return found;
  }

  static InputEvent Mouse(InputEventType type, Vec2 at) {
    InputEvent e;
    e.type = type;
    e.position = at;
    e.button = 0;
    return e;
  }

  std::unique_ptr<Window> window_;
  std::unique_ptr<WindowPresenter> presenter_;
  std::unique_ptr<Engine> engine_;
  InputRouter router_;
  bool engineAutopilot_ = false;  // races drive themselves
};

TEST_F(IdleWindowTest, AnIdleMenuDrawsAlmostNothingYetAPressShowsInTheSameFrame) {
  Open("menu");
  Frame();  // the first frame is always drawn
  const int before = presenter_->framesDrawn();
  for (int i = 0; i < 600; ++i)  // ten seconds of the menu left alone
    Frame();
  const int idleFrames = presenter_->framesDrawn() - before;
  // 600 steps of 1/60 s make ten seconds, so 12 draws allow about one in every 50 frames.
  EXPECT_LE(idleFrames, 12) << "an idle menu is drawn again only when something changes";

  int clicks = 0;
  Button* button = CountingButton(&clicks);
  ASSERT_NE(button, nullptr) << "the menu shows no button";
  const Vec2 at = button->gameObject().GetComponent<RectTransform>()->screenRect().center();
  // The move comes first so that the pointer is on the button when the press arrives.
  EXPECT_TRUE(Frame({Mouse(InputEventType::kMouseMove, at), Mouse(InputEventType::kMouseDown, at)}))
      << "the press darkens the button in the frame it happens";
  EXPECT_TRUE(button->isHeld());
  Frame({Mouse(InputEventType::kMouseUp, at)});
  EXPECT_EQ(clicks, 1) << "the release clicks within one frame";
  EXPECT_FALSE(button->isHeld());
}

TEST_F(IdleWindowTest, AnUncoveredWindowIsDrawnAgain) {
  Open("menu");
  Frame();
  Frame();
  InputEvent exposed;
  exposed.type = InputEventType::kWindowExposed;
  EXPECT_TRUE(Frame({exposed}));
  EXPECT_FALSE(Frame()) << "and then rests again";
}

// The hub's logo pulses and the race's cars drive under a still camera, so their frames redraw
// only boxes around what moved. The picture must be the one a whole redraw of the same list
// gives.
class PartialRedrawTest : public IdleWindowTest,
                          public ::testing::WithParamInterface<const char*> {};

TEST_P(PartialRedrawTest, RedrawingOnlyWhatChangedGivesTheWholePicture) {
  PixelImage drawn;
  engineAutopilot_ = true;
  Open(GetParam(), [&] { drawn = window_->ReadPixels(); });
  for (int i = 0; i < 300; ++i)
    Frame();
  EXPECT_GT(presenter_->partialFrames(), 200) << "the moving parts are redrawn alone";
  ASSERT_TRUE(Frame()) << "something moves";
  // Copied now, because the hook overwrites the picture at the next draw.
  const PixelImage partial = drawn;
  InputEvent exposed;
  exposed.type = InputEventType::kWindowExposed;
  // Equal lists before and after the zero-length step prove that both pictures show the same
  // moment.
  const DrawList before = engine_->System<SceneRenderer>().lastList();
  ASSERT_TRUE(Frame({exposed}, 0.0));  // the same moment again, drawn whole
  ASSERT_TRUE(before == engine_->System<SceneRenderer>().lastList()) << "a frame of no time";
  ASSERT_EQ(partial.width, drawn.width);
  ASSERT_EQ(partial.height, drawn.height);
  int differing = 0;
  for (int y = 0; y < drawn.height; ++y) {
    for (int x = 0; x < drawn.width; ++x) {
      const Rgba8 a = partial.Pixel(x, y), b = drawn.Pixel(x, y);
      // Channel differences are summed: 1+1+1 = 3 passes as rounding, 2+1+1 = 4 counts as a
      // differing pixel.
      differing += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 3 ? 1 : 0;
    }
  }
  EXPECT_EQ(differing, 0);
}
INSTANTIATE_TEST_SUITE_P(Scenes, PartialRedrawTest, ::testing::Values("GameMain", "RaceMap1"));

}  // namespace
}  // namespace sg
