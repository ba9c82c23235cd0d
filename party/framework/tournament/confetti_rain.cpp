/*
 * Builds a pool of coloured shapes once and reuses it: a piece that falls below the rectangle goes
 * back to the top instead of being destroyed. The first enable seeds the generator and spawns the
 * pool; every enable then scatters the pieces, and Update moves them by frame time.
 */
#include "party/framework/tournament/confetti_rain.h"

#include <algorithm>
#include <cmath>

#include "common/theme.h"
#include "common/ui_kit.h"
#include "platform/core/game_object.h"
#include "platform/time/time.h"
#include "platform/ui/rect_transform.h"

namespace sg {

namespace {
const Color kColours[] = {party_colors::kRed,    party_colors::kBlue, party_colors::kGreen,
                          party_colors::kYellow, theme::kPink,        theme::kPaper,
                          theme::kGold,          theme::kViolet};
}  // namespace

float ConfettiRain::Between(float a, float b) {
  return a + (b - a) * float(generator_.NextUnit());
}

Vec2 ConfettiRain::Size() const {
  const auto* rt = gameObject().GetComponent<RectTransform>();
  return rt != nullptr ? rt->sizeDelta : Vec2{1920, 1080};
}

void ConfettiRain::OnEnable() {
  // Later showings skip the seeding, so the generator runs on and the scatter differs each time.
  if (pieces_.empty()) {
    generator_.Seed(seed);
    Spawn();
  }
  for (Piece& piece : pieces_)
    Restart(piece, true);
}

void ConfettiRain::Spawn() {
  for (int i = 0; i < pieces; ++i) {
    const Color colour = kColours[generator_.NextU32() % std::size(kColours)];
    const bool star = generator_.NextU32() % 4 == 0;
    const Vec2 size = star ? Vec2{34, 34} : Vec2{Between(14, 22), Between(26, 40)};
    Image* image = ui::MakeImage(&gameObject(), "Piece", ui::Box::Centre({0, 0}, size), colour,
                                 star ? Sprite::Star() : Sprite::Rounded(0.2f));
    image->raycastTarget = false;
    pieces_.push_back({image->gameObject().GetComponent<RectTransform>(), {}, 0, 0, 0});
  }
}

void ConfettiRain::Restart(Piece& piece, bool anywhere) {
  if (!piece.rect)
    return;
  const Vec2 area = Size();
  const float top = area.y * 0.5f + 40;
  // With the fallback height of 1080, top is 580 and a scattered piece starts between -216 and
  // 1228, so some drift in late from above the edge.
  const float y = anywhere ? Between(-area.y * 0.2f, top + area.y * 0.6f) : top;
  piece.rect->anchoredPosition = {Between(-area.x * 0.5f, area.x * 0.5f), y};
  piece.velocity = {Between(-60, 60), Between(-120, 40)};
  piece.spin = Between(-360, 360);
  piece.angle = Between(0, 360);
  piece.phase = Between(0, 6.28f);
}

void ConfettiRain::Update() {
  const float dt = Time::deltaTime();
  // The margin of 60 is more than the longest piece (40), so a piece is out of sight before it
  // jumps back up.
  const float bottom = -Size().y * 0.5f - 60;
  for (Piece& piece : pieces_) {
    if (!piece.rect)
      continue;
    // Caps the fall only. With the defaults, a piece starting at -120 reaches -420 after about
    // 1.15 seconds.
    piece.velocity.y = std::max(piece.velocity.y - gravity * dt, -maxFall);
    piece.phase += dt * 3;
    Vec2& at = piece.rect->anchoredPosition;
    at.x += (piece.velocity.x + 40 * std::sin(piece.phase)) * dt;
    at.y += piece.velocity.y * dt;
    piece.angle += piece.spin * dt;
    piece.rect->transform().SetLocalEulerAngles({0, 0, std::fmod(piece.angle, 360.0f)});
    if (at.y < bottom)
      Restart(piece, false);
  }
}

}  // namespace sg
