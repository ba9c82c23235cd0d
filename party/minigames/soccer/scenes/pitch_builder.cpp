/*
 * Assembles the soccer pitch as a tree of game objects centred on the origin, with red's end at
 * negative x and blue's at positive x. BuildPitch creates the root first, because the helpers
 * parent what they make to it, directly or through a child. Ground and markings are sprites only,
 * boards and goal walls pair a solid box with a sprite of equal size, and mouths and finish strips
 * are trigger boxes. Goal files its finish strip under the other team's index in `built.attack`,
 * since that is the team attacking it. The scene hands those strips and the boundary holder to the
 * footballers.
 */
#include "party/minigames/soccer/scenes/pitch_builder.h"

#include <string>

#include "party/framework/party_slots.h"
#include "party/minigames/soccer/pitch_data.h"
#include "party/minigames/soccer/scenes/pitch_sprites.h"
#include "party/minigames/soccer/soccer_tags.h"
#include "platform/core/game_object.h"
#include "platform/physics2d/box_collider2d.h"

namespace sg::soccer_scene {

namespace {

// Line thickness in world units. Lines on the pitch's edge are moved inward by half of it, so that
// their outer side lies exactly on the edge.
constexpr float kLine = 0.08f;
constexpr int kStripes = 8;

// A solid board from `min` to `max`.
void Board(GameObject* root, const PitchData& p, const std::string& name, Vec2 min, Vec2 max) {
  // The box and its sprite are placed by centre and size, so the corners are converted: from {1,
  // 4} to {3, 5} gives centre {2, 4.5} and size {2, 1}. `min` must be the lower left corner, or
  // the size turns negative.
  const Vec2 centre = (min + max) * 0.5f;
  const Vec2 size = max - min;
  GameObject* board = GameObject::Create(name, root);
  board->transform().SetLocalPosition({centre, 0});
  board->AddComponent<BoxCollider2D>()->SetSize(size);
  AddScaledSprite(board, "Paint", {0, 0}, 0, size, p.board, Sprite::Rect(), order::kGoal);
}

// An invisible tagged area. Other code recognises it by its tag, so the tag matters more than the
// object's name.
GameObject* Zone(GameObject* root, const std::string& name, std::string_view tag, Vec2 centre,
                 Vec2 size) {
  GameObject* zone = GameObject::Create(name, root);
  zone->SetTag(std::string(tag));
  zone->transform().SetLocalPosition({centre, 0});
  auto* box = zone->AddComponent<BoxCollider2D>();
  box->SetSize(size);
  // A trigger reports overlaps without blocking, so the ball can roll on into the goal.
  box->SetIsTrigger(true);
  return zone;
}

void Markings(GameObject* root, const PitchData& p) {
  const float l = p.halfLength, w = p.halfWidth;
  // Reaches 3 units past the side lines and 3 past the back of each goal net, one order below the
  // grass so that it only shows around it.
  AddScaledSprite(root, "Surround", {0, 0}, 0, {2 * (l + p.goalDepth + 3), 2 * (w + 3)}, p.surround,
                  Sprite::Rect(), order::kGrass - 1);
  // Eight stripes of l / 4 each tile the length exactly: the first is centred at -l + l / 8 and
  // the last at l - l / 8, so they run from -l to l without gap or overlap.
  const float stripe = 2 * l / kStripes;
  for (int i = 0; i < kStripes; ++i) {
    AddScaledSprite(root, "Stripe" + std::to_string(i), {-l + stripe * (float(i) + 0.5f), 0}, 0,
                    {stripe, 2 * w}, i % 2 ? p.grassStripe : p.grass, Sprite::Rect(),
                    order::kGrass);
  }
  // Each half tinted faintly in its team's colour, so that a glance tells whose side is whose.
  AddScaledSprite(root, "RedHalf", {-l / 2, 0}, 0, {l, 2 * w},
                  PartySlots::Colour(0).WithAlpha(0.10f), Sprite::Rect(), order::kGrass + 1);
  // Both tints use order 2, above the grass at 1 and below the lines at 3, so they colour the
  // grass but not the markings.
  AddScaledSprite(root, "BlueHalf", {l / 2, 0}, 0, {l, 2 * w},
                  PartySlots::Colour(1).WithAlpha(0.10f), Sprite::Rect(), order::kGrass + 1);
  AddScaledSprite(root, "Halfway", {0, 0}, 0, {kLine, 2 * w}, p.line, Sprite::Rect(),
                  order::kLines);
  AddScaledSprite(root, "CentreCircle", {0, 0}, 0, {2.6f, 2.6f}, p.line, Sprite::Ring(0.06f),
                  order::kLines);
  AddScaledSprite(root, "CentreSpot", {0, 0}, 0, {0.16f, 0.16f}, p.line, Sprite::Circle(),
                  order::kLines);
  // With a thickness of 0.08 this line covers y from w - 0.08 to w, staying inside the pitch.
  AddScaledSprite(root, "TopLine", {0, w - kLine / 2}, 0, {2 * l, kLine}, p.line, Sprite::Rect(),
                  order::kLines);
  AddScaledSprite(root, "BottomLine", {0, -w + kLine / 2}, 0, {2 * l, kLine}, p.line,
                  Sprite::Rect(), order::kLines);
  // `side` takes the values -1 and 1, so multiplying an x by it mirrors the right end's markings
  // onto the left.
  for (int side = -1; side <= 1; side += 2) {
    const float x = side * (l - kLine / 2);
    const std::string s = side < 0 ? "Left" : "Right";
    AddScaledSprite(root, s + "GoalLine", {x, 0}, 0, {kLine, 2 * w}, p.line, Sprite::Rect(),
                    order::kLines);
    // The box in front of each goal.
    const float boxDepth = 1.6f, boxHalf = p.goalHalfWidth + 1.0f;
    // The front line stands 1.6 in from the goal line and extends one unit past each post, where
    // the two side lines meet it.
    const float bx = side * (l - boxDepth);
    AddScaledSprite(root, s + "BoxFront", {bx, 0}, 0, {kLine, 2 * boxHalf}, p.line, Sprite::Rect(),
                    order::kLines);
    for (int edge = -1; edge <= 1; edge += 2) {
      AddScaledSprite(root, s + "BoxSide" + std::to_string(edge + 1),
                      {side * (l - boxDepth / 2), edge * boxHalf}, 0, {boxDepth, kLine}, p.line,
                      Sprite::Rect(), order::kLines);
    }
    AddScaledSprite(root, s + "Spot", {side * (l - 2.4f), 0}, 0, {0.14f, 0.14f}, p.line,
                    Sprite::Circle(), order::kLines);
  }
}

// The goal of `slot`'s team (0 red, left; 1 blue, right): net, posts and the mouth trigger.
void Goal(GameObject* root, const PitchData& p, int slot, BuiltPitch& built) {
  // Everything below is laid out for the right end and mirrored by this sign for red.
  const float side = slot == 0 ? -1.0f : 1.0f;
  const float l = p.halfLength, g = p.goalHalfWidth, d = p.goalDepth, t = p.wall;
  const std::string name = slot == 0 ? "RedGoal" : "BlueGoal";
  const Color colour = PartySlots::Colour(slot);
  AddScaledSprite(root, name + "Net", {side * (l + d / 2), 0}, 0, {d, 2 * g},
                  colour.WithAlpha(0.55f), Sprite::Rect(), order::kGoal - 1);
  // Back and side walls of the goal, in the team's colour.
  const float back = side * (l + d + t / 2);
  GameObject* backWall = GameObject::Create(name + "Back", root);
  backWall->transform().SetLocalPosition({back, 0, 0});
  // The side walls occupy g to g + t on either side of the mouth. The extra 2 * t makes the back
  // wall reach their outer faces, so the corners are closed.
  backWall->AddComponent<BoxCollider2D>()->SetSize({t, 2 * g + 2 * t});
  AddScaledSprite(backWall, "Paint", {0, 0}, 0, {t, 2 * g + 2 * t}, colour, Sprite::Rect(),
                  order::kGoal);
  for (int edge = -1; edge <= 1; edge += 2) {
    GameObject* wall = GameObject::Create(name + "Side" + std::to_string(edge + 1), root);
    wall->transform().SetLocalPosition({side * (l + d / 2), edge * (g + t / 2), 0});
    wall->AddComponent<BoxCollider2D>()->SetSize({d, t});
    AddScaledSprite(wall, "Paint", {0, 0}, 0, {d, t}, colour, Sprite::Rect(), order::kGoal);
    // The posts are only drawn: they have no collider of their own, and sit one order above the
    // walls.
    AddScaledSprite(root, name + "Post" + std::to_string(edge + 1), {side * l, edge * g}, 0,
                    {0.22f, 0.22f}, Color::White(), Sprite::Circle(), order::kGoal + 1);
  }
  // The mouth: a ball wholly over the goal line is in.
  const std::string_view tag = slot == 0 ? soccer_tags::kRedTeam : soccer_tags::kBlueTeam;
  // The trigger runs from one ball diameter behind the goal line to the back wall. With a radius
  // of 0.2 and a depth of 1 it spans l + 0.4 to l + 1, so a ball first touching it has its rear
  // edge on the line. The goal must be deeper than the ball's diameter, or the width is no longer
  // positive.
  Zone(root, std::string(tag), tag, {side * (l + p.ballRadius * 2 + (d - p.ballRadius * 2) / 2), 0},
       {d - p.ballRadius * 2, 2 * g});
  // The line a bot of the other team dribbles at, just in front of the mouth so that its ray
  // meets it first.
  built.attack[size_t(1 - slot)] =
      Zone(root, name + "Finish", soccer_tags::kFinish, {side * (l + 0.05f), 0}, {0.1f, 2 * g});
}

// Four marks, each one player radius inside the pitch's edge, so a bot aiming within them keeps
// its whole body on the grass: a half width of 4 and a radius of 0.4 put "Up" at y = 3.6.
GameObject* BoundaryHolder(GameObject* root, const PitchData& p) {
  GameObject* holder = GameObject::Create("PlayerBoundaryHolder", root);
  const float m = p.playerRadius;
  const Vec2 marks[] = {
      {0, p.halfWidth - m}, {0, -p.halfWidth + m}, {-p.halfLength + m, 0}, {p.halfLength - m, 0}};
  // Paired with `marks` by index, so both lists must keep the same order.
  const char* names[] = {"Up", "Down", "Left", "Right"};
  for (int i = 0; i < 4; ++i) {
    GameObject* mark = GameObject::Create(names[i], holder);
    mark->transform().SetLocalPosition({marks[i], 0});
  }
  return holder;
}

}  // namespace

BuiltPitch BuildPitch(const PitchData& p) {
  BuiltPitch built;
  built.root = GameObject::Create("Pitch");
  Markings(built.root, p);
  const float l = p.halfLength, w = p.halfWidth, t = p.wall, g = p.goalHalfWidth;
  // The long boards run one wall thickness past each goal line, which closes the corners above and
  // below the end boards.
  Board(built.root, p, "BoardTop", {-l - t, w}, {l + t, w + t});
  Board(built.root, p, "BoardBottom", {-l - t, -w - t}, {l + t, -w});
  for (int side = -1; side <= 1; side += 2) {
    // The lower x of the end board on either side, since Board expects its minimum corner first:
    // the left board covers -l - t to -l, the right one l to l + t.
    const float x0 = side < 0 ? -l - t : l;
    const std::string s = side < 0 ? "Left" : "Right";
    // Each end is split in two, leaving the stretch from -g to g open as the way into the goal.
    Board(built.root, p, "Board" + s + "Up", {x0, g}, {x0 + t, w});
    Board(built.root, p, "Board" + s + "Down", {x0, -w}, {x0 + t, -g});
  }
  Goal(built.root, p, 0, built);
  Goal(built.root, p, 1, built);
  built.boundaryHolder = BoundaryHolder(built.root, p);
  return built;
}

}  // namespace sg::soccer_scene
