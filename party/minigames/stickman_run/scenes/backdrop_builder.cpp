/*
 * Fills two background layers with circles for hills, from x = -30 to 40 past the finish line, and
 * adds clouds to the far one. Heights are measured from the corridor's half height, so the scenery
 * follows the course's size. Gaps and sizes come from the loop index alone through Wobble.
 */
#include "party/minigames/stickman_run/scenes/backdrop_builder.h"

#include <cmath>

#include "common/theme.h"
#include "party/minigames/stickman_run/background_scroll.h"
#include "party/minigames/stickman_run/courses/course_data.h"
#include "party/minigames/stickman_run/scenes/course_builder.h"
#include "party/minigames/stickman_run/scenes/run_sprites.h"
#include "platform/core/game_object.h"

namespace sg::run_scene {

namespace {

// A fixed wobble for the hills' sizes and gaps, the same on every run.
float Wobble(int i, float amount) {
  // The sine keeps the result between -amount and +amount, and index 0 gives exactly 0.
  return amount * std::sin(float(i) * 2.39996f);
}

BackgroundScroll* Layer(const char* name, float from, float to, float spacing, float radius,
                        float topY, Color colour, int sortingOrder) {
  GameObject* go = GameObject::Create(name);
  auto* scroll = go->AddComponent<BackgroundScroll>();
  int i = 0;
  // The wobble is at most 0.3 of the spacing, so x always advances: a spacing of 7 gives steps
  // between 4.9 and 9.1.
  for (float x = from; x < to; x += spacing + Wobble(i, spacing * 0.3f), ++i) {
    const float r = radius + Wobble(i + 3, radius * 0.25f);
    // Lowering the centre by the radius puts the tops of a layer's hills at `topY`, whatever their
    // size.
    AddSprite(go, "Hill", {x, topY - r}, 0, {2 * r, 2 * r}, colour, Sprite::Circle(), sortingOrder);
  }
  return scroll;
}

}  // namespace

std::array<BackgroundScroll*, 2> BuildBackdrop(const CourseData& course) {
  const float half = CourseLayout::HalfHeight(course);
  const float from = -30, to = course.finishX + 40;
  BackgroundScroll* far =
      Layer("FarLayer", from, to, 7, 5, -half + 3.2f, course.farHills, order::kFarLayer);
  int i = 0;
  for (float x = from; x < to; x += 11 + Wobble(i, 3), ++i) {
    const float y = half - 1.2f + Wobble(i + 1, 0.5f);
    const Vec2 size{2.4f + Wobble(i + 2, 0.6f), 0.7f};
    AddSprite(&far->gameObject(), "Cloud", {x, y}, 0, size, theme::kPaper.WithAlpha(0.8f),
              Sprite::Rounded(0.5f), order::kFarLayer + 1);
  }
  BackgroundScroll* near =
      Layer("NearLayer", from, to, 5, 3, -half + 1.6f, course.nearHills, order::kNearLayer);
  return {far, near};
}

}  // namespace sg::run_scene
