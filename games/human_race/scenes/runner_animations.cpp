/*
 * Builds two animator controllers as tables of states and transitions. Each is made on the first
 * call, kept in a static and returned to later callers, so figures and pads share one table. A
 * transition lists its source, target, conditions, whether it waits for the clip's end, the point
 * of that end and the blend time. An empty source means any state.
 */
#include "games/human_race/scenes/runner_animations.h"

#include <memory>
#include <string>

#include "common/figure/figure_clips.h"

namespace sg::human_scene {

namespace {

using Mode = AnimatorCondition::Mode;

// A trigger or a flag is tested by name alone, so the value in these conditions is just a filler;
// only Equals uses it.
AnimatorCondition Trigger(const char* name) {
  return {Mode::kTrigger, name, 0};
}
AnimatorCondition If(const char* name) {
  return {Mode::kIf, name, 0};
}
AnimatorCondition IfNot(const char* name) {
  return {Mode::kIfNot, name, 0};
}
AnimatorCondition Equals(const char* name, int value) {
  return {Mode::kEquals, name, float(value)};
}

}  // namespace

ControllerPtr RunnerController() {
  static const ControllerPtr controller = [] {
    using figure::FigureClip;
    const auto s = figure::Silhouette::kRunner;
    auto c = std::make_shared<AnimatorController>();
    // The state's name is also the name of the clip fetched for it, so a new state needs a figure
    // clip of the same name.
    for (const char* name :
         {"Idle", "Idle2", "Idle3", "Idle4", "Run", "Jump", "Fall", "WallSlide", "Dance1"})
      c->states.push_back({name, FigureClip(s, name), 1});
    auto& t = c->transitions;
    t.push_back({"", "Dance1", {Trigger("Dance")}, false, 1, 0.25f});
    // Ids 1, 2 and 3 lead to Idle2, Idle3 and Idle4; with 0 no row matches and the figure stays in
    // Idle. The rows leave from Idle alone, so a chosen variant is kept until Start or Dance.
    for (int id = 1; id <= 3; ++id)
      t.push_back(
          {"Idle", "Idle" + std::to_string(id + 1), {Equals("Random Idle ID", id)}, false, 1, 0});
    for (const char* idle : {"Idle", "Idle2", "Idle3", "Idle4"})
      t.push_back({idle, "Run", {Trigger("Start")}, false, 1, 0.15f});
    // Slide is listed before Air, here and below, so that a runner against a wall in mid-air is
    // tested for the slide first.
    t.push_back({"Run", "WallSlide", {If("Slide")}, false, 1, 0.08f});
    t.push_back({"Run", "Jump", {If("Air")}, false, 1, 0.08f});
    t.push_back({"Jump", "WallSlide", {If("Slide")}, false, 1, 0.08f});
    t.push_back({"Jump", "Run", {IfNot("Air")}, false, 1, 0.1f});
    // Has no condition: it waits for the jump clip to play to its end, so a short hop lands back
    // in Run without passing through Fall.
    t.push_back({"Jump", "Fall", {}, true, 1, 0.2f});
    t.push_back({"Fall", "WallSlide", {If("Slide")}, false, 1, 0.08f});
    t.push_back({"Fall", "Run", {IfNot("Air")}, false, 1, 0.1f});
    // Once Slide is off, Air decides between these two rows, so exactly one of them matches.
    t.push_back({"WallSlide", "Jump", {IfNot("Slide"), If("Air")}, false, 1, 0.08f});
    t.push_back({"WallSlide", "Run", {IfNot("Slide"), IfNot("Air")}, false, 1, 0.1f});
    return ControllerPtr(std::move(c));
  }();
  return controller;
}

ControllerPtr PadController() {
  static const ControllerPtr controller = [] {
    auto launch = std::make_shared<AnimationClip>();
    launch->name = "Jump";
    launch->length = 0.35f;
    launch->loop = false;
    launch->tracks.push_back({"Spring",
                              ClipProperty::kScale,
                              Interpolation::kSmooth,
                              {{0, {1, 1, 1}}, {0.08f, {1.1f, 2.2f, 1.1f}}, {0.35f, {1, 1, 1}}}});
    // The lift matches the stretch. For a spring one unit tall and centred on its origin, a scale
    // of 2.2 puts the lower end 1.1 below the centre, and raising the centre by 0.6 brings it back
    // to -0.5, where it rests. Change both peaks together, or the foot leaves the ground.
    launch->tracks.push_back({"Spring",
                              ClipProperty::kPosition,
                              Interpolation::kSmooth,
                              {{0, {0, 0, 0}}, {0.08f, {0, 0.6f, 0}}, {0.35f, {0, 0, 0}}}});
    auto c = std::make_shared<AnimatorController>();
    // No clip at all, so nothing moves the spring while the pad waits.
    c->states.push_back({"Idle", nullptr, 1});
    c->states.push_back({"Jump", launch, 1});
    c->transitions.push_back({"", "Jump", {Trigger("Jump")}, false, 1, 0});
    c->transitions.push_back({"Jump", "Idle", {}, true, 1, 0});
    return ControllerPtr(std::move(c));
  }();
  return controller;
}

}  // namespace sg::human_scene
