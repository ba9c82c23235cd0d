/*
 * Builds one frame of the demo as a plain DrawList, computed afresh from the time, the framebuffer
 * size and the options, so equal inputs describe the same picture and no animation state lives
 * between calls. BuildDemoScene clears the list and then either fills it with the shape sheet
 * alone or runs the 3D stage, the 2D inset and the pixel-space interface in that order. The small
 * helpers turn positions, sizes and colours into list entries and append them. The stage and the
 * inset share the list but are kept apart by layer: the inset puts its content on layer 1 and each
 * camera's mask picks one layer.
 */
#include "tools/render_demo/demo_scene.h"

#include <cmath>
#include <string>

#include "platform/render/text_draw.h"
#include "platform/render/text_layout.h"

namespace demo {

using namespace sg;

namespace {

constexpr Color kWhite = Color::White();
constexpr Color kInk = Color::Rgb8(40, 48, 66);
constexpr Color kPanel = Color::Rgb8(255, 255, 255, 235);
constexpr Color kAccent = Color::Rgb8(255, 138, 61);
constexpr Color kSky = Color::Rgb8(140, 200, 250);

// Angles are in degrees. The layer is left at its default, so a mesh that should show in the 2D
// inset would need more than this helper.
void AddMesh(DrawList& list, PrimitiveMesh mesh, Vec3 position, Vec3 euler, Vec3 scale, Color color,
             bool unlit = false) {
  MeshInstance m;
  m.mesh = mesh;
  m.model = Mat4::TRS(position, Quat::Euler(euler), scale);
  m.color = color;
  m.unlit = unlit;
  list.meshes.push_back(m);
}

// The size goes into s.size while the matrix keeps a scale of 1. Every sprite lands at z 0 on
// layer 1, which leaves the sorting order to decide what covers what.
void AddSprite(DrawList& list, QuadShape shape, Vec2 position, Vec2 size, Color color, int order,
               float rotation = 0) {
  SpriteQuad s;
  s.model = Mat4::TRS({position.x, position.y, 0}, Quat::Euler(0, 0, rotation), {1, 1, 1});
  s.size = size;
  s.style.shape = shape;
  s.style.color = color;
  s.sortingOrder = order;
  s.layer = 1;
  list.sprites.push_back(s);
}

// Centre and size are in framebuffer pixels with y growing upwards: the top bar, 72 high, is
// centred at h - 36. Fields not set here keep their defaults, and callers change the returned copy
// before pushing it.
UiQuad Ui(QuadShape shape, Vec2 center, Vec2 size, Color color) {
  UiQuad q;
  q.center = center;
  q.size = size;
  q.style.shape = shape;
  q.style.color = color;
  return q;
}

// boxMin is the lower left corner of the box, unlike Ui, which takes a centre. The text is laid
// out inside the box first and then appended to list.ui as quads. Their number depends on the
// text, so a caller that wants to alter them must note the list size beforehand.
void AddText(DrawList& list, FontAtlas& fonts, const std::string& text, Vec2 boxMin, Vec2 box,
             float size, Color color, TextAlignH h = TextAlignH::kLeft,
             TextAlignV v = TextAlignV::kTop, float outline = 0) {
  TextStyle style;
  style.fontSize = size;
  style.alignH = h;
  style.alignV = v;
  const TextLayout layout = LayoutText(fonts, text, style, box);
  TextLook look;
  look.color = color;
  look.outlineWidth = outline;
  look.outlineColor = kInk;
  AppendUiText(fonts, layout, look, boxMin, list.ui);
}

void BuildWorld(DrawList& list, float t, float aspect, const DemoOptions& options) {
  CameraPass camera;
  camera.clearColor = kSky;
  const Vec3 eye{0, 6.5f, -11};
  // LookRotation takes a direction, hence the subtraction: the target (2.2, 0.6, 3) minus the eye
  // gives (2.2, -5.9, 14), a view forward and down.
  camera.view = Mat4::View(eye, Quat::LookRotation(Vec3{2.2f, 0.6f, 3} - eye));
  camera.projection = Mat4::Perspective(50, aspect, 0.3f, 200);
  // Only layer 0 is drawn here, which keeps the inset's layer 1 sprites and lines off the stage.
  camera.cullingMask = 1u << 0;
  list.cameras.push_back(camera);

  AddMesh(list, PrimitiveMesh::kPlane, {0, 0, 4}, {}, {3, 1, 3}, Color::Rgb8(120, 205, 120));
  // The stage is 0.1 thick and centred at 0.05, so it rests on the ground plane with its top at
  // 0.1. The blob shadows depend on that height.
  AddMesh(list, PrimitiveMesh::kBox, {0, 0.05f, 4}, {}, {8, 0.1f, 14}, Color::Rgb8(240, 232, 214));
  // A row of each primitive in the party colours.
  const PrimitiveMesh shapes[] = {PrimitiveMesh::kBox, PrimitiveMesh::kSphere,
                                  PrimitiveMesh::kCapsule, PrimitiveMesh::kCylinder};
  for (int i = 0; i < 4; ++i) {
    const float x = -4.5f + 3 * i;
    // Adding i to the phase makes the four shapes bob out of step, each by at most 0.15.
    const float bob = 0.15f * std::sin(t * 2 + i);
    const Vec3 scale = shapes[i] == PrimitiveMesh::kCapsule    ? Vec3{0.8f, 0.6f, 0.8f}
                       : shapes[i] == PrimitiveMesh::kCylinder ? Vec3{1, 0.5f, 1}
                                                               : Vec3{1.2f, 1.2f, 1.2f};
    AddMesh(list, shapes[i], {x, 0.75f + bob, 2}, {0, t * 40 + i * 20, 0}, scale,
            party_colors::kBySlot[i]);
    // A soft blob shadow: a see-through circle sprite lying on the stage.
    SpriteQuad shadow;
    // Turning the sprite 90 degrees about x lays it flat. At 0.12 it floats 0.02 above the stage
    // top, enough to keep the two surfaces from flickering through each other.
    shadow.model = Mat4::TRS({x, 0.12f, 2}, Quat::Euler(90, 0, 0), {1, 1, 1});
    // The shadow shrinks as its shape rises: 1.19 across at the highest point (bob 0.15) and 1.61
    // at the lowest (bob -0.15).
    shadow.size = Vec2{1.4f, 1.4f} * (1 - bob);
    shadow.style.shape = QuadShape::kCircle;
    shadow.style.color = Color{0, 0, 0, 0.18f};
    list.sprites.push_back(shadow);
  }
  // Stairs of boxes, a stretched box (non-uniform scale) and a mirrored one.
  for (int i = 0; i < 5; ++i) {
    // The centre rises by half of what the height gains, so every step stands on y 0: step 4 is
    // centred at 1.0 and 2.0 high. The width equals the 0.9 spacing, so neighbours touch without a
    // gap.
    AddMesh(list, PrimitiveMesh::kBox, {-5 + i * 0.9f, 0.2f + i * 0.2f, 7}, {},
            {0.9f, 0.4f + i * 0.4f, 1.5f},
            Color::Lerp(Color::Rgb8(255, 214, 102), Color::Rgb8(255, 120, 90), i / 4.0f));
  }
  AddMesh(list, PrimitiveMesh::kBox, {2.5f, 0.3f, 7}, {0, 30, 0}, {3, 0.5f, 0.6f},
          Color::Rgb8(130, 110, 220));
  // The negative x scale also reverses the winding of the triangles, which makes this a check on
  // face culling and lighting.
  AddMesh(list, PrimitiveMesh::kCapsule, {5, 1, 6}, {0, 0, 20}, {-1, 0.5f, 1},
          Color::Rgb8(90, 200, 220));
  // See-through sphere in front and an unlit quad marker.
  AddMesh(list, PrimitiveMesh::kSphere, {1.5f, 1.2f, -0.5f}, {}, {1.6f, 1.6f, 1.6f},
          Color{1, 1, 1, 0.35f});
  AddMesh(list, PrimitiveMesh::kQuad, {-2, 2.2f, 8.5f}, {0, 0, t * 30}, {1.5f, 1.5f, 1},
          Color::Rgb8(255, 90, 150), true);

  if (options.busy) {
    // These boxes and other shapes circle the point (0, 6) in x and z, on 20 radii from 3 to 9.65.
    // Since t is part of the angle, the whole crowd turns at 0.3 radians a second.
    for (int i = 0; i < 400; ++i) {
      const float a = i * 0.37f + t * 0.3f;
      const float r = 3 + (i % 20) * 0.35f;
      // The cast needs the enum values 0 to 3 to be valid meshes, so reordering PrimitiveMesh
      // changes what appears here.
      AddMesh(list, static_cast<PrimitiveMesh>(i % 4),
              {std::cos(a) * r, 0.3f + (i % 7) * 0.25f, 6 + std::sin(a) * r}, {0, a * 50, 0},
              {0.3f, 0.3f, 0.3f}, party_colors::kBySlot[i % 4]);
    }
  }

  // A burst of particles above the sphere, billboarded.
  ParticleBatch burst;
  burst.style.shape = QuadShape::kCircle;
  const int count = options.busy ? 600 : 120;
  for (int i = 0; i < count; ++i) {
    // Consecutive particles are 2.39996 radians apart, so neighbours in index fly off in different
    // directions instead of forming a visible row.
    const float a = i * 2.39996f;
    // Life runs from 0 to just under 1 and starts over, about every 1.67 seconds. The index shifts
    // each particle within that cycle. With t 1.2 and i 10 it is 0.72 + 0.13 = 0.85, which gives a
    // radius of 1.87, a size of 0.067 and an alpha of 0.15.
    const float life = std::fmod(t * 0.6f + i * 0.013f, 1.0f);
    const float r = life * 2.2f;
    Particle p;
    p.position = {-1.5f + std::cos(a) * r, 2.5f + std::sin(a * 1.7f) * r * 0.6f + life,
                  2 + std::sin(a) * r};
    // The size falls from 0.22 towards 0.04 and never reaches zero; the fading alpha is what hides
    // the particle before it restarts.
    p.size = 0.18f * (1 - life) + 0.04f;
    p.color =
        Color::Lerp(Color::Rgb8(255, 230, 90), Color::Rgb8(255, 90, 60), life).WithAlpha(1 - life);
    burst.particles.push_back(p);
  }
  list.particles.push_back(burst);

  ParticleBatch stars;
  stars.style.shape = QuadShape::kStar;
  for (int i = 0; i < 12; ++i) {
    Particle p;
    // Twelve stars sit 30 degrees apart on a circle that turns one radian a second. The angle is
    // in radians, while the star's own spin below is in degrees.
    const float a = i / 12.0f * 2 * kPi + t;
    p.position = {4.5f + std::cos(a) * 1.2f, 2.4f + std::sin(a) * 1.2f, 2};
    p.size = 0.45f;
    p.rotationDeg = t * 90 + i * 30;
    p.color = Color::Rgb8(255, 210, 60);
    stars.particles.push_back(p);
  }
  list.particles.push_back(stars);

  // A trail that fades out behind a ball circling the stage.
  Polyline trail;
  // The trail is worked out from t rather than recorded from earlier frames, so even a single
  // screenshot shows it at full length.
  const int trailPoints = 40;
  Vec3 head;
  for (int i = 0; i < trailPoints; ++i) {
    // Dividing by trailPoints - 1 makes the last k exactly 1, so the trail ends right at the ball.
    const float k = static_cast<float>(i) / (trailPoints - 1);  // 0 oldest, 1 newest
    // The oldest point lies 2.2 radians behind the newest. At 1.5 radians a second that is about
    // 1.47 seconds of movement.
    const float a = t * 1.5f - (1 - k) * 2.2f;
    // head is declared outside the loop because its last value, the newest point, places the ball
    // afterwards. The loop must therefore run from oldest to newest.
    head = {std::cos(a) * 4.2f, 0.5f, 4 + std::sin(a) * 4.2f};
    trail.points.push_back(head);
    // Squaring k makes the tail fade quickly: halfway along, the alpha is only 0.25 * 0.9 = 0.225.
    trail.colors.push_back(Color::Rgb8(255, 80, 170).WithAlpha(k * k * 0.9f));
  }
  trail.startWidth = 0.05f;
  trail.endWidth = 0.45f;
  list.lines.push_back(trail);
  AddMesh(list, PrimitiveMesh::kSphere, head, {}, {0.5f, 0.5f, 0.5f}, Color::Rgb8(255, 80, 170));

  // An aim line with a colour gradient.
  Polyline aim;
  // The inclusive bound gives 17 points, so the sine completes its half wave: y is 1.5 at both
  // ends and 4.0 at i 8, where x is -2.
  for (int i = 0; i <= 16; ++i) {
    const float x = -6 + i * 0.5f;
    aim.points.push_back({x, 1.5f + 2.5f * std::sin(i / 16.0f * kPi), 0.5f});
  }
  // Unlike the trail, this line leaves its per-point colours empty and sets just the two end
  // colours.
  aim.startColor = Color::Rgb8(60, 190, 255);
  aim.endColor = Color::Rgb8(255, 60, 160);
  aim.startWidth = aim.endWidth = 0.08f;
  list.lines.push_back(aim);
}

void BuildSpriteView(DrawList& list, FontAtlas& fonts, float t, int width, int height,
                     const DemoOptions& options) {
  CameraPass camera;
  camera.depth = 1;
  camera.viewport = {0.64f, 0.04f, 0.34f, 0.42f};
  camera.clearColor = Color::Rgb8(250, 244, 230);
  // The aspect is that of the inset, not of the window, or circles would look stretched. At
  // 1280x720 the inset is 435.2 by 302.4 pixels, which gives about 1.44.
  const float aspect = camera.viewport.width * width / (camera.viewport.height * height);
  const float half = 5;
  // The camera stands 10 units in front of the sprites at z 0, well inside the 0.1 to 100 depth
  // range.
  camera.view = Mat4::View({0, 0, -10}, Quat::Identity());
  camera.projection = Mat4::Ortho(-half * aspect, half * aspect, -half, half, 0.1f, 100);
  camera.cullingMask = 1u << 1;
  list.cameras.push_back(camera);

  const QuadShape shapes[] = {QuadShape::kRect, QuadShape::kRoundedRect, QuadShape::kCircle,
                              QuadShape::kRing, QuadShape::kTriangle,    QuadShape::kArrow,
                              QuadShape::kStar, QuadShape::kIconHeart};
  for (int i = 0; i < 8; ++i) {
    // Columns are counted from the left edge of the view, so they keep their margin when the
    // aspect changes. The first four shapes form the upper row.
    const float x = -half * aspect + 1.3f + (i % 4) * 2.3f;
    const float y = i < 4 ? 2.6f : 0.2f;
    SpriteQuad s;
    // Only the arrow, index 5, swings, by up to 25 degrees each way.
    s.model = Mat4::TRS({x, y, 0}, Quat::Euler(0, 0, i == 5 ? std::sin(t) * 25 : 0), {1, 1, 1});
    s.size = {1.8f, 1.8f};
    s.style.shape = shapes[i];
    s.style.color = party_colors::kBySlot[i % 4];
    s.style.cornerRadius = 0.45f;
    // Indexes 0, 3 and 6 get an outline: the rectangle, the ring and the star.
    if (i % 3 == 0) {
      s.style.outlineWidth = 0.12f;
      s.style.outlineColor = kInk;
    }
    s.layer = 1;
    list.sprites.push_back(s);
  }
  // Flipped arrow (negative scale) and overlapping sprites ordered by sorting order, not z.
  SpriteQuad flipped;
  flipped.model = Mat4::TRS({-half * aspect + 1.6f, -2.4f, 0}, Quat::Identity(), {-1, 1, 1});
  flipped.size = {2.4f, 1.2f};
  flipped.style.shape = QuadShape::kArrow;
  flipped.style.color = kInk;
  flipped.layer = 1;
  list.sprites.push_back(flipped);
  // These three overlap and are added with orders 2, 3 and 1, so the red one belongs at the bottom
  // although it comes last. Insertion order would give a different picture.
  AddSprite(list, QuadShape::kRoundedRect, {1.2f, -2.2f}, {2.4f, 2.0f}, Color::Rgb8(255, 200, 40),
            2);
  AddSprite(list, QuadShape::kCircle, {2.2f, -2.8f}, {2.0f, 2.0f}, Color::Rgb8(52, 120, 235, 200),
            3);
  AddSprite(list, QuadShape::kRoundedRect, {0.2f, -3.0f}, {1.6f, 1.6f}, Color::Rgb8(235, 64, 64),
            1);
  // The index counts back from the end to the yellow rectangle, and back() is the red one; the
  // circle between them needs no radius. Adding another sprite before these lines would shift
  // both.
  list.sprites[list.sprites.size() - 3].style.cornerRadius = 0.3f;
  list.sprites.back().style.cornerRadius = 0.3f;

  if (options.busy) {
    for (int i = 0; i < 500; ++i) {
      const float a = i * 0.7f + t;
      // As with the meshes, the cast relies on the enum values 0 to 6 being drawable shapes.
      // Orders 10 to 14 put this crowd above the sling at 5 and below the label at 20.
      AddSprite(list, static_cast<QuadShape>(i % 7),
                {std::cos(a) * (1 + i % 9 * 0.5f), std::sin(a * 1.3f) * 4}, {0.5f, 0.5f},
                party_colors::kBySlot[i % 4].WithAlpha(0.8f), 10 + i % 5, a * 40);
    }
  }

  // A sling line in the 2D view.
  Polyline sling;
  // Only the middle point moves, with x between 3.7 and 5.3, while the two ends stay fixed.
  sling.points = {{3.5f, 3.5f, 0}, {4.5f + std::sin(t * 2) * 0.8f, 1.5f, 0}, {6.0f, 3.5f, 0}};
  sling.startColor = sling.endColor = Color::Rgb8(120, 80, 50);
  sling.startWidth = sling.endWidth = 0.15f;
  sling.layer = 1;
  sling.sortingOrder = 5;
  list.lines.push_back(sling);

  // World-space text label in the 2D view.
  SpriteQuad label;
  label.layer = 1;
  label.sortingOrder = 20;
  TextStyle style;
  style.fontSize = 40;
  style.alignH = TextAlignH::kCenter;
  style.alignV = TextAlignV::kMiddle;
  const TextLayout layout = LayoutText(fonts, "叫我第一名", style, {300, 60});
  TextLook look;
  look.color = kWhite;
  look.outlineWidth = 4;
  look.outlineColor = kInk;
  // The factor 0.02 brings the layout down to world size: the 300 by 60 box becomes 6 by 1.2
  // units.
  AppendWorldText(fonts, layout, look, Mat4::Translate({4.6f, -2.8f, 0}), 0.02f, label,
                  list.sprites);
}

// Works in pixels from the lower left corner, anchoring most groups to the top or right edge so
// they follow a resize. Backgrounds are pushed before what lies on them, and that order has to be
// kept.
void BuildUi(DrawList& list, FontAtlas& fonts, float t, int width, int height) {
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  // Top bar with a title and the loading text.
  list.ui.push_back(
      Ui(QuadShape::kRect, {w / 2, h - 36}, {w, 72}, Color::Rgb8(255, 255, 255, 210)));
  AddText(list, fonts, "Seven Games · Рендер · 载入中......", {24, h - 72}, {w - 48, 72}, 32, kInk,
          TextAlignH::kLeft, TextAlignV::kMiddle);

  // A column of round buttons with icons.
  const QuadShape icons[] = {
      QuadShape::kIconPlay,      QuadShape::kIconPause,      QuadShape::kIconBack,
      QuadShape::kIconHome,      QuadShape::kIconGear,       QuadShape::kIconLock,
      QuadShape::kIconSpeakerOn, QuadShape::kIconSpeakerOff, QuadShape::kIconTrophy,
      QuadShape::kIconPerson,    QuadShape::kIconCheck,      QuadShape::kIconClose,
      QuadShape::kIconRestart,   QuadShape::kIconHeart,      QuadShape::kIconCoin,
      QuadShape::kStar};
  for (int i = 0; i < 16; ++i) {
    // i % 2 picks the column and the integer division i / 2 the row. Index 5 lands at x 120 and y
    // h - 282. The 76 pixel pitch leaves 12 pixels between buttons.
    const Vec2 c{44.0f + (i % 2) * 76, h - 130 - (i / 2) * 76.0f};
    UiQuad button =
        Ui(QuadShape::kRoundedRect, c, {64, 64}, i % 2 ? kAccent : Color::Rgb8(52, 120, 235));
    button.style.cornerRadius = 18;
    button.style.outlineWidth = 3;
    button.style.outlineColor = Color::Rgb8(255, 255, 255);
    list.ui.push_back(button);
    list.ui.push_back(Ui(icons[i], c, {40, 40}, kWhite));
  }

  // A panel with progress bars, a radial timer and aligned text.
  const Vec2 panel{w - 230, h - 260};
  UiQuad back = Ui(QuadShape::kRoundedRect, panel, {420, 330}, kPanel);
  back.style.cornerRadius = 24;
  list.ui.push_back(back);
  const float progress = std::fmod(t * 0.25f, 1.0f);
  for (int i = 0; i < 2; ++i) {
    const Vec2 c{panel.x - 40, panel.y + 120 - i * 40.0f};
    UiQuad track = Ui(QuadShape::kRoundedRect, c, {300, 24}, Color::Rgb8(225, 228, 235));
    track.style.cornerRadius = 12;
    list.ui.push_back(track);
    // Copying the track keeps centre, size and corner radius identical, so the fill lines up with
    // it exactly.
    UiQuad bar = track;
    bar.style.color = i == 0 ? party_colors::kGreen : party_colors::kRed;
    bar.style.fill = FillMethod::kHorizontal;
    bar.style.fillOrigin = static_cast<FillOrigin>(i);
    bar.style.fillAmount = i == 0 ? progress : 0.35f;
    list.ui.push_back(bar);
  }
  UiQuad timerBack =
      Ui(QuadShape::kCircle, {panel.x + 160, panel.y + 100}, {80, 80}, Color::Rgb8(225, 228, 235));
  list.ui.push_back(timerBack);
  UiQuad timer = timerBack;
  timer.style.color = kAccent;
  timer.style.fill = FillMethod::kRadial360;
  timer.style.fillOrigin = 2;
  // The dial empties while the first bar fills, as both follow the same four-second cycle.
  timer.style.fillAmount = 1 - progress;
  list.ui.push_back(timer);
  // The smaller disc hides the middle of the pie and leaves a ring 13 pixels wide, with room for
  // the number.
  list.ui.push_back(Ui(QuadShape::kCircle, timer.center, {54, 54}, kPanel));
  // Adding 0.99 before the cut to an integer rounds nearly every fraction up. At t 1 the progress
  // is 0.25, so 7.5 + 0.99 = 8.49 shows as 8.
  AddText(list, fonts, std::to_string(static_cast<int>((1 - progress) * 10 + 0.99f)),
          timer.center - Vec2{27, 27}, {54, 54}, 28, kInk, TextAlignH::kCenter,
          TextAlignV::kMiddle);
  UiQuad vertical =
      Ui(QuadShape::kRoundedRect, {panel.x + 160, panel.y + 10}, {28, 80}, party_colors::kBlue);
  vertical.style.cornerRadius = 8;
  vertical.style.fill = FillMethod::kVertical;
  vertical.style.fillAmount = 0.5f + 0.5f * std::sin(t);
  list.ui.push_back(vertical);

  const char* alignments[] = {"左 Left", "Centre 中", "Right 右"};
  for (int i = 0; i < 3; ++i) {
    const Vec2 boxMin{panel.x - 190, panel.y - 20 - i * 34.0f};
    UiQuad box =
        Ui(QuadShape::kRect, boxMin + Vec2{130, 15}, {260, 30}, Color::Rgb8(240, 242, 246));
    list.ui.push_back(box);
    // The index selects both the string and the alignment, so the strings must stay in the order
    // of the TextAlignH values.
    AddText(list, fonts, alignments[i], boxMin, {260, 30}, 22, kInk, static_cast<TextAlignH>(i),
            TextAlignV::kMiddle);
  }
  AddText(list, fonts, "Wrapped text breaks at spaces and between 汉字字符的任何位置都可以换行。",
          {panel.x - 190, panel.y - 165}, {380, 60}, 18, Color::Rgb8(90, 96, 110));

  // A clipped, scrolling list.
  const float clipY = 40, clipH = 150;
  UiQuad listBack =
      Ui(QuadShape::kRoundedRect, {360, clipY + clipH / 2}, {300, clipH + 16}, kPanel);
  listBack.style.cornerRadius = 12;
  list.ui.push_back(listBack);
  const float scroll = std::fmod(t * 30, 60);
  for (int i = 0; i < 6; ++i) {
    // Rows are 40 pixels apart and move up with scroll. Row 0 starts at y 170 and reaches almost
    // 230, beyond the clip's upper edge at 190, while row 5 starts hidden at -30.
    const float y = clipY + clipH - 20 - i * 40 + scroll;
    UiQuad row = Ui(QuadShape::kRoundedRect, {360, y}, {270, 34}, party_colors::kBySlot[i % 4]);
    row.style.cornerRadius = 8;
    row.clipX = 210;
    row.clipY = clipY;
    row.clipWidth = 300;
    row.clipHeight = clipH;
    list.ui.push_back(row);
    // AddText takes no clip rectangle, so the list size is kept here and the loop below sets the
    // clip on every quad the text added. Without it the letters would run outside the list.
    const size_t first = list.ui.size();
    AddText(list, fonts, "Row " + std::to_string(i + 1) + " 第" + std::to_string(i + 1) + "名",
            {240, y - 17}, {240, 34}, 20, kWhite, TextAlignH::kLeft, TextAlignV::kMiddle, 2);
    for (size_t k = first; k < list.ui.size(); ++k) {
      list.ui[k].clipX = 210;
      list.ui[k].clipY = clipY;
      list.ui[k].clipWidth = 300;
      list.ui[k].clipHeight = clipH;
    }
  }
  // A spinning loading ring.
  UiQuad spinner = Ui(QuadShape::kRing, {w * 0.5f, 60}, {56, 56}, kAccent);
  spinner.style.thickness = 8;
  spinner.style.fill = FillMethod::kRadial360;
  // Leaving 30 percent of the ring open is what makes its rotation visible.
  spinner.style.fillAmount = 0.7f;
  spinner.rotationDeg = -t * 360;
  list.ui.push_back(spinner);
}

void BuildShapeSheet(DrawList& list, FontAtlas& fonts, int width, int height) {
  // This camera has nothing to draw, because the sheet consists of interface quads only. It is
  // there to clear the background.
  CameraPass clear;
  clear.clearColor = Color::Rgb8(250, 250, 252);
  clear.projection = Mat4::Ortho(-1, 1, -1, 1, -1, 1);
  list.cameras.push_back(clear);
  // This counts on kIconCoin being the last value of the enum; a shape added after it would be
  // missing from the sheet.
  const int count = static_cast<int>(QuadShape::kIconCoin) + 1;
  // The smaller of the two quotients keeps cells square and fits 8 columns and 7 rows. At 1280x720
  // the height decides, with about 102.9 pixels.
  const float cell = std::min(width / 8.0f, height / 7.0f);
  for (int i = 0; i < count; ++i) {
    if (static_cast<QuadShape>(i) == QuadShape::kGlyph)
      continue;
    for (int outlined = 0; outlined < 2; ++outlined) {
      // Each shape takes two neighbouring slots, plain and then outlined. Shape 5 outlined is slot
      // 11, so column 3 of row 1. Slots follow from i, so the skipped glyph leaves its two cells
      // empty.
      const int slot = i * 2 + outlined;
      const Vec2 c{cell * (0.5f + slot % 8), height - cell * (0.5f + slot / 8)};
      UiQuad q = Ui(static_cast<QuadShape>(i), c, {cell * 0.8f, cell * 0.8f},
                    party_colors::kBySlot[i % 4]);
      q.style.cornerRadius = cell * 0.2f;
      if (outlined) {
        q.style.outlineWidth = cell * 0.05f;
        q.style.outlineColor = kInk;
      }
      list.ui.push_back(q);
    }
  }
  AddText(list, fonts, "Ag 汉字 Жж", {0, 0}, {static_cast<float>(width) / 2, cell}, cell * 0.6f,
          kInk, TextAlignH::kCenter, TextAlignV::kMiddle, 3);
  // Small sizes, where distance-field text is weakest.
  float y = cell;
  for (const float size : {9.0f, 11.0f, 12.0f, 14.0f, 16.0f, 20.0f}) {
    // y is the lower edge of the line's box, so it moves down by the line height before the text
    // is drawn.
    y -= size * 1.3f;
    AddText(list, fonts, std::to_string(static_cast<int>(size)) + "px 载入中 Loading Загрузка",
            {width / 2.0f + 8, y}, {width / 2.0f - 8, size * 1.3f}, size, kInk);
  }
}

}  // namespace

void BuildDemoScene(DrawList& list, FontAtlas& fonts, float time, int width, int height,
                    const DemoOptions& options) {
  // Clearing first lets a caller reuse one list for all frames; otherwise each frame would pile up
  // on the last.
  list.Clear();
  if (options.sheet) {
    BuildShapeSheet(list, fonts, width, height);
    return;
  }
  // The aspect is a division by height, so the height must be above zero.
  BuildWorld(list, time, static_cast<float>(width) / static_cast<float>(height), options);
  BuildSpriteView(list, fonts, time, width, height, options);
  BuildUi(list, fonts, time, width, height);
}

}  // namespace demo
