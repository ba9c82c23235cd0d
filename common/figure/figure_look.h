#pragma once

#include "platform/math/color.h"

namespace sg::figure {

// The figure's build, one per kind of character. Every silhouette has the whole clip set.
enum class Silhouette : uint8_t {
  kRunner,      // the default: big head, short limbs (Human race, tournament tables, crowd)
  kBrawler,     // stocky and broad (arena characters)
  kClimber,     // slim and long-legged, with a backpack (stairs climber)
  kEnemy,       // broad, with a hat (stairs enemies)
  kNinja,       // slim, with a headband
  kFootballer,  // the runner's build with a cap
};
inline constexpr int kSilhouetteCount = 6;

// What one figure looks like. Colours go to separate materials per part, so a game can recolour
// one part (the Human race colours every part with the runner's colour).
struct FigureLook {
  Silhouette silhouette = Silhouette::kRunner;
  Color body = Color::Rgb8(235, 80, 70);      // chest and arms
  Color clothing = Color::Rgb8(60, 80, 140);  // hips and legs
  Color hair = Color::Rgb8(70, 50, 40);       // hair cap and accessory
  Color skin = Color::Rgb8(250, 215, 185);    // head and hands
  Color eyes = Color::Rgb8(30, 30, 40);
  float height = 1;  // world units from the soles to the top of the head, before parent scale
};

// The same colour on every part: the Human race's runners.
inline FigureLook OneColour(Color c, Silhouette s = Silhouette::kRunner) {
  FigureLook look;
  look.silhouette = s;
  look.body = look.clothing = look.hair = look.skin = c;
  return look;
}

}  // namespace sg::figure
