/*
 * Builds a course's objects from its data, all under one "Course" root. BuildCourse lays the floor
 * and ceiling first, then the pieces, the finish line, the end wall and the start platform. Piece
 * makes the tagged box colliders; saws are put together apart because they need a circle. The
 * corridor is centred on y = 0, so SurfaceY and HalfHeight turn a side and an offset into a
 * height. Colliders decide what a runner touches, while the sprites added to them are only the
 * look and may be a little larger or smaller.
 */
#include "party/minigames/stickman_run/scenes/course_builder.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/sounds/game_clip_names.h"
#include "common/sounds/game_clips.h"
#include "common/theme.h"
#include "common/ui_kit.h"
#include "party/minigames/stickman_run/courses/course_data.h"
#include "party/minigames/stickman_run/run_tags.h"
#include "party/minigames/stickman_run/saw_script.h"
#include "party/minigames/stickman_run/scenes/run_sprites.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/layers.h"
#include "platform/physics2d/box_collider2d.h"
#include "platform/physics2d/circle_collider2d.h"

namespace sg::run_scene {

namespace {

constexpr float kGroundDepth = 4;  // the floor and ceiling reach past the view's edges
constexpr float kCourseStart = -14;
constexpr float kSpikeHeight = 0.55f;
constexpr float kSpikeWidth = 0.5f;
constexpr float kPadHeight = 0.8f;
constexpr float kLedgeThickness = 0.35f;
constexpr Color kStone = Color::Rgb8(168, 160, 150);
constexpr Color kSteel = Color::Rgb8(196, 204, 214);
constexpr Color kPadGlow = Color::Rgb8(80, 230, 255);

// A negative lookup means that the name is not registered; index 2 then stands in, so pads and the
// finish line still get a valid layer.
int RayIgnoredLayer() {
  const int layer = LayerMask::NameToLayer(run_tags::kRayIgnoredLayer);
  return layer >= 0 ? layer : 2;
}

// The size goes to the collider and not to the transform's scale, so sprites added to the piece
// take their sizes in plain course units.
GameObject* Piece(GameObject* parent, const std::string& name, std::string_view tag, Vec2 centre,
                  Vec2 size, bool trigger = false) {
  GameObject* go = GameObject::Create(name, parent);
  go->SetTag(std::string(tag));
  go->transform().SetPosition({centre, 0});
  auto* box = go->AddComponent<BoxCollider2D>();
  box->SetSize(size);
  box->SetIsTrigger(trigger);
  return go;
}

// Solid stretches of one surface: the course's length less its pits.
std::vector<Span> Solid(std::vector<Span> pits, float from, float to) {
  // The sweep below needs the pits ordered by their left edge. `pits` is a copy, so the course's
  // own list keeps its order.
  std::sort(pits.begin(), pits.end(), [](const Span& a, const Span& b) { return a.from < b.from; });
  std::vector<Span> solid;
  float x = from;
  for (const Span& pit : pits) {
    // `x` is the end of what is handled so far. From -14 to 50 with pits 10 to 13 and 12 to 15,
    // the first pit yields the stretch -14 to 10; the second starts before x = 13 and yields none;
    // the last stretch is 15 to 50.
    if (pit.from > x)
      solid.push_back({x, pit.from});
    // The maximum keeps a short pit inside a longer one from moving `x` back and laying ground
    // over the longer pit.
    x = std::max(x, pit.to);
  }
  if (x < to)
    solid.push_back({x, to});
  return solid;
}

void BuildSurface(GameObject* root, const CourseData& course, Side side, float to) {
  const float half = CourseLayout::HalfHeight(course);
  // `sign` points out of the corridor. With a course height of 8 the floor's centre is at -6 and
  // its slab reaches from -8 to -4, so its inner edge is where the runners stand.
  const float sign = side == Side::kFloor ? -1.0f : 1.0f;
  const std::vector<Span>& pits = side == Side::kFloor ? course.floorPits : course.ceilingPits;
  const std::string name = side == Side::kFloor ? "Floor" : "Ceiling";
  const float centreY = sign * (half + kGroundDepth / 2);
  for (const Span& s : Solid(pits, kCourseStart, to)) {
    GameObject* go = Piece(root, name, run_tags::kGround, {(s.from + s.to) / 2, centreY},
                           {s.to - s.from, kGroundDepth});
    AddSprite(go, "Earth", {0, 0}, 0, {s.to - s.from, kGroundDepth}, course.ground, Sprite::Rect(),
              order::kGround);
    // A lighter edge where the runners run.
    AddSprite(go, "Edge", {0, -sign * (kGroundDepth / 2 - 0.09f)}, 0, {s.to - s.from, 0.18f},
              ui::Shade(course.ground, -0.35f), Sprite::Rect(), order::kGround + 1);
  }
  // A pit's object gets a dark sprite but no collider, so runners fall through it.
  for (const Span& pit : pits) {
    GameObject* hole = GameObject::Create(name + "Pit", root);
    hole->transform().SetPosition({(pit.from + pit.to) / 2, centreY, 0});
    AddSprite(hole, "Dark", {0, 0}, 0, {pit.to - pit.from, kGroundDepth},
              ui::Shade(course.ground, 0.55f), Sprite::Rect(), order::kPit);
  }
}

// `offset` is measured from the surface into the corridor: with a half height of 4, an offset of
// 0.5 gives -3.5 on the floor and 3.5 on the ceiling.
float SurfaceY(const CourseData& course, Side side, float offset) {
  const float half = CourseLayout::HalfHeight(course);
  return side == Side::kFloor ? -half + offset : half - offset;
}

void BuildBlock(GameObject* root, const CourseData& course, const BlockPiece& b) {
  // `b.x` is the block's left edge, and the offset of half its height sets the block flush on its
  // surface.
  const Vec2 centre{b.x + b.width / 2, SurfaceY(course, b.side, b.height / 2)};
  GameObject* go = Piece(root, "Block", run_tags::kBox, centre, {b.width, b.height});
  AddSprite(go, "Outline", {0, 0}, 0, {b.width, b.height}, theme::kInk, Sprite::Rounded(0.08f),
            order::kPieces);
  // The face is 0.16 smaller each way, which leaves an outline 0.08 wide all round.
  AddSprite(go, "Face", {0, 0}, 0, {b.width - 0.16f, b.height - 0.16f}, kStone,
            Sprite::Rounded(0.06f), order::kPieces + 1);
}

void BuildSpikes(GameObject* root, const CourseData& course, const SpikePiece& s) {
  // `lift` is the gap between the surface and the spikes' base; at 0 they sit on it.
  const float y = SurfaceY(course, s.side, s.lift + kSpikeHeight / 2);
  GameObject* go =
      Piece(root, "Spikes", run_tags::kTrack1, {s.x + s.width / 2, y}, {s.width, kSpikeHeight});
  // The number of spikes is rounded and their width stretched to fill the strip: a width of 1.3
  // gives 3 spikes of about 0.43. The minimum of 1 keeps a very narrow strip from dividing by
  // zero.
  const int count = std::max(1, int(std::round(s.width / kSpikeWidth)));
  const float w = s.width / float(count);
  const float turn = s.side == Side::kFloor ? 0.0f : 180.0f;
  for (int i = 0; i < count; ++i) {
    const float x = -s.width / 2 + w * (float(i) + 0.5f);
    AddSprite(go, "Edge", {x, 0}, turn, {w + 0.08f, kSpikeHeight + 0.08f}, theme::kInk,
              Sprite::Triangle(), order::kPieces);
    AddSprite(go, "Spike", {x, 0}, turn, {w - 0.06f, kSpikeHeight - 0.06f}, kSteel,
              Sprite::Triangle(), order::kPieces + 1);
  }
}

void BuildSaw(GameObject* root, const SawPiece& s) {
  GameObject* go = GameObject::Create("Saw", root);
  go->SetTag(std::string(run_tags::kFinish));
  go->transform().SetPosition({s.x, s.y, 0});
  // The collider has the saw's own radius, while the teeth are drawn 12 percent larger, so their
  // tips reach a little past what can be hit.
  go->AddComponent<CircleCollider2D>()->SetRadius(s.radius);
  // The blade turns; the collider (a circle) need not.
  GameObject* blade = GameObject::Create("Blade", go);
  blade->AddComponent<SawScript>()->RotationSpeed = s.rotationSpeed;
  const float d = 2 * s.radius;
  // The topmost blade sprite is at `under + 2`, one below the ground's order, so the ground covers
  // the part of a blade that is sunk into it.
  const int under = order::kGround - 3;  // a blade on a surface comes out of a slot in it
  AddSprite(blade, "Teeth", {0, 0}, 0, {d * 1.12f, d * 1.12f}, theme::kInk, Sprite::Star(), under);
  AddSprite(blade, "Teeth2", {0, 0}, 36, {d * 1.12f, d * 1.12f}, theme::kInk, Sprite::Star(),
            under);
  AddSprite(blade, "Disc", {0, 0}, 0, {d * 0.86f, d * 0.86f}, kSteel, Sprite::Circle(), under + 1);
  // The mark sits off centre, so the turning shows on an otherwise round disc.
  AddSprite(blade, "Mark", {d * 0.2f, 0}, 0, {d * 0.16f, d * 0.16f}, theme::kInk, Sprite::Circle(),
            under + 2);
  AddSprite(blade, "Hub", {0, 0}, 0, {d * 0.24f, d * 0.24f}, theme::kInk, Sprite::Circle(),
            under + 2);
}

void BuildPad(GameObject* root, const CourseData& course, const PadPiece& p) {
  // Here +1 stands for the floor, the reverse of BuildSurface, so `-sign` points towards the pad's
  // own surface and the strip lies against it.
  const float sign = p.side == Side::kFloor ? 1.0f : -1.0f;
  const Vec2 centre{p.x + p.width / 2, SurfaceY(course, p.side, kPadHeight / 2)};
  GameObject* go = Piece(root, "SpeedPad", run_tags::kSpeedUp, centre, {p.width, kPadHeight}, true);
  go->SetLayer(RayIgnoredLayer());
  auto* source = go->AddComponent<AudioSource>();
  source->clip = GameClips::Get(clip_names::kPowerUp);
  AddSprite(go, "Strip", {0, -sign * (kPadHeight / 2 - 0.08f)}, 0, {p.width, 0.16f}, kPadGlow,
            Sprite::Rounded(0.5f), order::kPads);
  for (int i = 0; i < 2; ++i) {
    AddSprite(go, "Arrow", {(float(i) - 0.5f) * 0.6f, -sign * 0.05f}, -90, {0.42f, 0.42f},
              kPadGlow.WithAlpha(0.85f), Sprite::Arrow(), order::kPads);
  }
}

void BuildLedge(GameObject* root, const LedgePiece& l) {
  // `l.y` is the ledge's top: at 1 the centre is at 0.825, half the thickness lower.
  GameObject* go =
      Piece(root, "Ledge", run_tags::kGround3, {l.x + l.width / 2, l.y - kLedgeThickness / 2},
            {l.width, kLedgeThickness});
  AddSprite(go, "Outline", {0, 0}, 0, {l.width, kLedgeThickness}, theme::kInk,
            Sprite::Rounded(0.3f), order::kPieces);
  AddSprite(go, "Plank", {0, 0}, 0, {l.width - 0.1f, kLedgeThickness - 0.1f}, kStone,
            Sprite::Rounded(0.3f), order::kPieces + 1);
}

void BuildFinishLine(GameObject* root, const CourseData& course) {
  const float half = CourseLayout::HalfHeight(course);
  // The trigger spans the corridor's full height, so runners cross it on the floor, on the ceiling
  // or in mid-air without being stopped.
  GameObject* go =
      Piece(root, "FinishLine", run_tags::kFinishLine, {course.finishX, 0}, {0.6f, 2 * half}, true);
  go->SetLayer(RayIgnoredLayer());
  constexpr float kSquare = 0.4f;
  // Rounding up leaves no gap at the ceiling: a height of 7 needs 17.5 squares and gets 18 rows,
  // the last reaching 0.2 past the edge.
  const int rows = int(std::ceil(2 * half / kSquare));
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < 2; ++c) {
      const bool dark = (r + c) % 2 == 0;
      AddSprite(go, "Check", {(float(c) - 0.5f) * kSquare, -half + kSquare * (float(r) + 0.5f)}, 0,
                {kSquare, kSquare}, dark ? theme::kInk : theme::kPaper, Sprite::Rect(),
                order::kFinishLine);
    }
  }
}

}  // namespace

float CourseLayout::HalfHeight(const CourseData& course) {
  return course.height / 2;
}

BuiltCourse BuildCourse(const CourseData& course) {
  BuiltCourse built;
  built.root = GameObject::Create("Course");
  // The surfaces run 6 past the centre of the end wall, so there is ground right up to it. A
  // finish at 100 puts the wall at 114 and the end at 120.
  const float end = course.finishX + CourseLayout::kEndWallPastFinish + 6;
  BuildSurface(built.root, course, Side::kFloor, end);
  BuildSurface(built.root, course, Side::kCeiling, end);
  for (const BlockPiece& b : course.blocks)
    BuildBlock(built.root, course, b);
  for (const SpikePiece& s : course.spikes)
    BuildSpikes(built.root, course, s);
  for (const SawPiece& s : course.saws)
    BuildSaw(built.root, s);
  for (const PadPiece& p : course.pads)
    BuildPad(built.root, course, p);
  for (const LedgePiece& l : course.ledges)
    BuildLedge(built.root, l);
  BuildFinishLine(built.root, course);

  const float half = CourseLayout::HalfHeight(course);
  GameObject* wall = Piece(built.root, "EndWall", run_tags::kBox,
                           {course.finishX + CourseLayout::kEndWallPastFinish, 0}, {1, 2 * half});
  AddSprite(wall, "Face", {0, 0}, 0, {1, 2 * half}, ui::Shade(course.ground, 0.2f), Sprite::Rect(),
            order::kPieces);

  // The start platform: one spot per runner in a row.
  const float left = CourseLayout::kFirstSpotX - 0.8f;
  // The platform is 4 long, from -0.8 to 3.2. The spots at 0, 0.8, 1.6 and 2.4 leave 0.8 free at
  // both ends.
  const float width = 3 * CourseLayout::kRunnerSpacing + 1.6f;
  constexpr float kThickness = 0.3f;
  built.startLaval = Piece(built.root, "StartLaval", run_tags::kBox,
                           {left + width / 2, CourseLayout::kStartPlatformTop - kThickness / 2},
                           {width, kThickness});
  AddSprite(built.startLaval, "Outline", {0, 0}, 0, {width, kThickness}, theme::kInk,
            Sprite::Rounded(0.4f), order::kPieces);
  AddSprite(built.startLaval, "Plank", {0, 0}, 0, {width - 0.1f, kThickness - 0.1f}, theme::kAccent,
            Sprite::Rounded(0.4f), order::kPieces + 1);
  return built;
}

}  // namespace sg::run_scene
