/*
 * Draws a track out of flat sprites, following the same centre line that the walls and triggers
 * use. The asphalt and edges are made by walking the lap in short equal pieces, while the finish
 * line, pads and horn posts are placed at single points along it. Pads and horns find their place
 * through AlongNear, as their triggers do, so the picture and the trigger agree. What covers what
 * is set by the `order` constants passed with each sprite.
 */
#include "party/minigames/car_race/scenes/track_scenery.h"

#include <cmath>
#include <string>
#include <vector>

#include "party/minigames/car_race/scenes/sprite_shapes.h"
#include "party/minigames/car_race/scenes/track_builder.h"
#include "platform/core/game_object.h"

namespace sg::race_scene {

namespace {

constexpr Color kAsphalt = Color::Rgb8(92, 96, 108);
constexpr Color kRim = Color::Rgb8(245, 245, 240);
constexpr Color kPad = Color::Rgb8(255, 150, 40);
constexpr Color kArrow = Color::Rgb8(255, 240, 160);
constexpr Color kTree = Color::Rgb8(60, 150, 70);
constexpr Color kTreeTop = Color::Rgb8(95, 185, 90);
constexpr Color kPost = Color::Rgb8(90, 90, 104);
constexpr Color kHorn = Color::Rgb8(250, 200, 40);
constexpr Color kKerbColours[] = {party_colors::kRed, party_colors::kBlue, party_colors::kGreen,
                                  party_colors::kYellow};

constexpr float kDrawStep = 0.75f;  // length of one asphalt and kerb piece
constexpr float kKerbWidth = 0.22f;
constexpr float kRimWidth = 0.1f;
constexpr float kBendCurvature = 0.12f;  // kerbs where the track is tighter than radius ~8

void BuildAsphalt(GameObject* root, const TrackData& track, const TrackPath& path) {
  GameObject* asphalt = GameObject::Create("Asphalt", root);
  // Rounding up keeps each piece at or below kDrawStep and fits a whole number into the lap: a lap
  // of 50 gives 67 pieces of about 0.746.
  const int pieces = int(std::ceil(path.length() / kDrawStep));
  const float step = path.length() / float(pieces);
  for (int i = 0; i < pieces; ++i) {
    const Vec2 a = path.PointAt(step * float(i)), b = path.PointAt(step * float(i + 1));
    AddBar(asphalt, "Piece", a, b, track.width, kAsphalt, order::kAsphalt, 0.05f);
    // Two straight bars meeting at an angle leave a wedge open on the outside of the bend. A disc
    // as wide as the track, centred on the joint, fills it.
    AddScaledSprite(asphalt, "Joint", a, 0, {track.width, track.width}, kAsphalt, Sprite::Circle(),
                    order::kAsphalt);
  }
}

// Along one edge (`side` +1 left, -1 right): a white rim on the wall line and, on bends, kerbs
// alternating white and a party colour.
void BuildEdge(GameObject* root, const TrackData& track, const TrackPath& path, float side) {
  GameObject* edge = GameObject::Create(side > 0 ? "EdgeLeft" : "EdgeRight", root);
  const float half = track.width / 2;
  const int pieces = int(std::ceil(path.length() / kDrawStep));
  const float step = path.length() / float(pieces);
  int colour = 0;
  for (int i = 0; i < pieces; ++i) {
    const float s0 = step * float(i), s1 = step * float(i + 1);
    auto at = [&](float s, float offset) { return path.PointAt(s) + path.NormalAt(s) * offset; };
    AddBar(edge, "Rim", at(s0, side * half), at(s1, side * half), kRimWidth, kRim, order::kKerb,
           0.03f);
    // The bend is judged at the middle of the piece, so a piece is either wholly kerbed or wholly
    // bare.
    const float curvature = path.CurvatureAt((s0 + s1) / 2);
    // Kerbs on the inside and the outside of a bend alike.
    if (std::fabs(curvature) < kBendCurvature)
      continue;
    // The kerb is moved in by half its own width so that its outer side lies on the wall line: 1.3
    // - 0.11 = 1.19 from the centre at the default width.
    const float inset = side * (half - kKerbWidth / 2);
    // Even pieces are white, and `colour` advances only on coloured ones. A run of kerbs therefore
    // goes white, red, white, blue and so on, and the sequence carries on from one bend to the
    // next.
    const Color c = i % 2 == 0 ? kRim : kKerbColours[(colour++ / 1) % 4];
    AddBar(edge, "Kerb", at(s0, inset), at(s1, inset), kKerbWidth, c, order::kKerb);
  }
}

// Two rows of eight squares are laid out in the line's own axes, x along the track and y across
// it. The parent's rotation then turns them all to the driving direction at distance 0.
void BuildFinishLine(GameObject* root, const TrackData& track, const TrackPath& path) {
  GameObject* line = GameObject::Create("FinishLine", root);
  line->transform().SetPosition({path.PointAt(0), 0});
  line->transform().SetEulerAngles({0, 0, DirectionDegrees(path.TangentAt(0))});
  constexpr int kSquares = 8;
  const float size = track.width / kSquares;
  for (int row = 0; row < 2; ++row) {
    for (int k = 0; k < kSquares; ++k) {
      const bool dark = (row + k) % 2 == 0;
      // At width 2.6 a square is 0.325. The rows sit at x = -0.1625 and 0.1625, and the columns
      // run from y = -1.1375 to 1.1375, so the squares span the asphalt exactly.
      AddScaledSprite(line, "Square",
                      {(float(row) - 0.5f) * size, (float(k) + 0.5f) * size - track.width / 2}, 0,
                      {size, size}, dark ? Color::Rgb8(30, 30, 36) : Color::White(), Sprite::Rect(),
                      order::kPaint);
    }
  }
}

void BuildPads(GameObject* root, const TrackData& track, const TrackPath& path) {
  for (Vec2 near : track.speedPads) {
    const float s = AlongNear(path, near);
    GameObject* pad = GameObject::Create("Pad", root);
    pad->transform().SetPosition({path.PointAt(s), 0});
    pad->transform().SetEulerAngles({0, 0, DirectionDegrees(path.TangentAt(s))});
    // The plate shares kPadWidth with the trigger, so what is seen across the track is what
    // boosts. Along the track it is longer, 1.1 against the trigger's 0.4.
    AddScaledSprite(pad, "Plate", {0, 0}, 0, {1.1f, track.width * kPadWidth}, kPad,
                    Sprite::Rounded(0.3f), order::kPaint);
    for (int k = 0; k < 2; ++k) {
      // The arrows are centred at -0.22 and 0.22 and are 0.42 long, which leaves a gap of 0.02.
      // The higher order keeps them above the plate.
      AddScaledSprite(pad, "Arrow", {-0.22f + 0.44f * float(k), 0}, 0, {0.42f, 0.6f}, kArrow,
                      Sprite::Arrow(), order::kPaint + 1);
    }
  }
}

void BuildHornPosts(GameObject* root, const TrackData& track, const TrackPath& path) {
  for (Vec2 near : track.horns) {
    const float s = AlongNear(path, near);
    // The post stands left of the driving direction and 0.45 beyond the wall line, so cars cannot
    // drive over it.
    const Vec2 at = path.PointAt(s) + path.NormalAt(s) * (track.width / 2 + 0.45f);
    // A post with a yellow horn turned to the track and a sound ring: street furniture, not a
    // button of the interface.
    const float facing = DirectionDegrees(-path.NormalAt(s));
    GameObject* post = GameObject::Create("HornPost", root);
    post->transform().SetPosition({at, 0});
    post->transform().SetEulerAngles({0, 0, facing});
    AddScaledSprite(post, "Base", {0, 0}, 0, {0.34f, 0.34f}, kPost, Sprite::Rounded(0.25f),
                    order::kDecor);
    AddScaledSprite(post, "Horn", {0.2f, 0}, 90, {0.36f, 0.34f}, kHorn, Sprite::Triangle(),
                    order::kDecor + 1);
    AddScaledSprite(post, "Sound", {0.05f, 0}, 0, {0.7f, 0.7f}, kHorn.WithAlpha(0.5f),
                    Sprite::Ring(0.1f), order::kDecor);
  }
}

// Trees on a loose grid over the grass, wherever they keep clear of the track.
void BuildTrees(GameObject* root, const TrackData& track, const TrackPath& path) {
  GameObject* trees = GameObject::Create("Trees", root);
  // Measured from the centre line, this is 1.3 + 0.9 = 2.2 at the default width. The largest tree
  // has a radius of 0.6, so its edge stays at least 0.3 outside the wall.
  const float clearance = track.width / 2 + 0.9f;
  int n = 0;
  for (float y = -7.0f; y <= 7.0f; y += 2.3f) {
    for (float x = -14.5f; x <= 14.5f; x += 2.6f) {
      // Counted before any place is skipped, so a tree's jitter and size depend only on its grid
      // place and not on the track's shape.
      ++n;
      // A fixed jitter per tree, so every visit looks the same.
      const Vec2 at{x + 0.9f * std::sin(float(n) * 12.9898f),
                    y + 0.8f * std::cos(float(n) * 78.233f)};
      // Every third place is left empty to break up the grid. The distance is tested at the
      // jittered position, where the tree will really stand.
      if (n % 3 == 0 || path.DistanceTo(at) < clearance)
        continue;
      // Sizes range from 0.9 to 1.2.
      const float size = 0.9f + 0.3f * std::fabs(std::sin(float(n) * 4.1f));
      AddScaledSprite(trees, "Tree", at, 0, {size, size}, kTree, Sprite::Circle(), order::kDecor);
      AddScaledSprite(trees, "Crown", at + Vec2{-0.08f, 0.08f}, 0, {size * 0.6f, size * 0.6f},
                      kTreeTop, Sprite::Circle(), order::kDecor + 1);
    }
  }
}

}  // namespace

// Both edges come from one function, called with side 1 for the left and -1 for the right.
void BuildScenery(GameObject* trackRoot, const TrackData& track, const TrackPath& path) {
  GameObject* scenery = GameObject::Create("Scenery", trackRoot);
  BuildAsphalt(scenery, track, path);
  BuildEdge(scenery, track, path, 1);
  BuildEdge(scenery, track, path, -1);
  BuildFinishLine(scenery, track, path);
  BuildPads(scenery, track, path);
  BuildHornPosts(scenery, track, path);
  BuildTrees(scenery, track, path);
}

}  // namespace sg::race_scene
