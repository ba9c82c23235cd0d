/*
 * Draws the host's notices as panels with centred text, in sizes scaled from a screen whose
 * shorter side is 540. Cards come first, over a dimming quad, and toasts after them, so a toast
 * covers a card where they meet.
 */
#include "platform/present/notice_overlay.h"

#include <algorithm>

#include "platform/render/text_draw.h"
#include "platform/render/text_layout.h"

namespace sg {

namespace {

constexpr Color kDim = Color::Rgb8(0, 0, 0, 110);
constexpr Color kCard = Color::Rgb8(255, 255, 255);
constexpr Color kCardText = Color::Rgb8(34, 40, 58);
constexpr Color kToast = Color::Rgb8(30, 30, 36, 225);
constexpr Color kToastText = Color::Rgb8(250, 250, 247);

UiQuad Panel(Vec2 center, Vec2 size, Color color, float radius) {
  UiQuad q;
  q.center = center;
  q.size = size;
  q.style.shape = QuadShape::kRoundedRect;
  q.style.cornerRadius = radius;
  q.style.color = color;
  return q;
}

// The box is centred on the given point, while AppendUiText takes its lower corner, hence the half
// box subtracted.
void Label(DrawList& list, FontAtlas& fonts, const std::string& text, Vec2 center, Vec2 box,
           float fontSize, Color color) {
  TextStyle style;
  style.fontSize = fontSize;
  style.alignH = TextAlignH::kCenter;
  style.alignV = TextAlignV::kMiddle;
  const TextLayout layout = LayoutText(fonts, text, style, box);
  AppendUiText(fonts, layout, {color, 0, color}, center - box * 0.5f, list.ui);
}

}  // namespace

void AppendHostNotices(DrawList& list, FontAtlas& fonts, const std::vector<HostNotice>& notices,
                       Vec2 screen) {
  // A 1920 by 1080 screen gives a unit of 2 and a font size of 48.
  const float unit = std::min(screen.x, screen.y) / 540.0f;
  const float font = 24 * unit;
  const bool anyCard =
      std::any_of(notices.begin(), notices.end(), [](const HostNotice& n) { return !n.toast; });
  // One dimming quad serves all cards; one for each would darken the screen further with every
  // card.
  if (anyCard) {
    UiQuad dim = Panel(screen * 0.5f, screen, kDim, 0);
    dim.style.shape = QuadShape::kRect;
    list.ui.push_back(dim);
  }
  for (const HostNotice& n : notices) {
    if (n.toast)
      continue;
    const Vec2 size{std::min(screen.x * 0.8f, 420 * unit), 120 * unit};
    list.ui.push_back(Panel(screen * 0.5f, size, kCard, 18 * unit));
    Label(list, fonts, n.text, screen * 0.5f, size, font * 1.1f, kCardText);
  }
  int toasts = 0;
  // Going backwards gives the last notice in the list the lowest place, with earlier ones stacked
  // above it.
  for (auto it = notices.rbegin(); it != notices.rend(); ++it) {
    if (!it->toast)
      continue;
    const Vec2 text = MeasureText(fonts, it->text, font);
    const Vec2 size{std::min(screen.x * 0.9f, text.x + 48 * unit), font * 2.1f};
    // On a 540 by 960 screen each pill is 50.4 high; the first centre is at 115.2 and each further
    // one 60.48 higher.
    const Vec2 center{screen.x * 0.5f, screen.y * 0.12f + float(toasts) * size.y * 1.2f};
    list.ui.push_back(Panel(center, size, kToast, size.y * 0.5f));
    Label(list, fonts, it->text, center, size, font, kToastText);
    ++toasts;
  }
}

}  // namespace sg
