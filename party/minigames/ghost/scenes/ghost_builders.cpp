/*
 * Builds the objects of the yard in code: the ground and walls, the figures, the first ghost and
 * the prefabs for the ghosts that come later. Figures share FigureRoot, Body and DrawFigure and
 * differ in what steers them; ghosts share DrawGhost and GhostBody and differ in the flags set
 * afterwards. Figures and ghosts meet through the figure layer, which FigureRoot assigns and a
 * ghost's target finder searches. The first ghost and the figures are built at once and left
 * inactive, while the prefabs keep functions that build their ghost when one is made.
 */
#include "party/minigames/ghost/scenes/ghost_builders.h"

#include <memory>
#include <string>

#include "common/sounds/game_clip_names.h"
#include "common/sounds/game_clips.h"
#include "party/framework/party_slots.h"
#include "party/minigames/color_dash/color_player.h"
#include "party/minigames/color_dash/scenes/color_sprites.h"
#include "party/minigames/common/steering_body.h"
#include "party/minigames/common/target_finder.h"
#include "party/minigames/ghost/arena/ghost_yard.h"
#include "party/minigames/ghost/figure_steps.h"
#include "party/minigames/ghost/ghost_ai_player.h"
#include "party/minigames/ghost/ghost_tags.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/layers.h"
#include "platform/engine/application.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/physics2d/box_collider2d.h"
#include "platform/physics2d/circle_collider2d.h"
#include "platform/physics2d/physics_material2d.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/random/random.h"
#include "platform/ui/joystick.h"

namespace sg::ghost_scene {

namespace {

constexpr Color kGround = Color::Rgb8(46, 58, 78);
constexpr Color kGroundLight = Color::Rgb8(56, 70, 92);
constexpr Color kWall = Color::Rgb8(92, 78, 140);
constexpr Color kInk = Color::Rgb8(24, 26, 40);
constexpr Color kStone = Color::Rgb8(150, 156, 172);
constexpr Color kShadow = Color::Rgb8(0, 0, 0, 70);
constexpr Color kSceneGhost = Color::Rgb8(236, 232, 255);
constexpr float kSenseRadius = 30;  // the whole yard
constexpr float kGhostMass = 1;

// One material, created on the first call and shared by the colliders of figures and ghosts alike.
std::shared_ptr<const PhysicsMaterial2D> Slippery() {
  static const auto material =
      std::make_shared<const PhysicsMaterial2D>(PhysicsMaterial2D{0.1f, 0.1f});
  return material;
}

// The yard is seen from above, so the body gets no gravity. Rotation is frozen so that collisions
// cannot spin the object; turning is left to the components that steer it.
Rigidbody2D* Body(GameObject& go, float mass, float drag, float radius) {
  auto* rb = go.AddComponent<Rigidbody2D>();
  rb->SetGravityScale(0);
  rb->SetMass(mass);
  rb->SetDrag(drag);
  rb->SetFreezeRotation(true);
  auto* circle = go.AddComponent<CircleCollider2D>();
  circle->SetRadius(radius);
  circle->SetSharedMaterial(Slippery());
  return rb;
}

// The figure's drawing: a round body in the colour with a dark rim, a nose along its local up
// and, for a human, a white star. Returns the part that turns.
GameObject* DrawFigure(GameObject& root, int slot, float r, bool human) {
  // The shadow hangs from the root and not from the part that turns, so its offset stays to the
  // lower right whichever way the figure faces.
  AddSprite(&root, "Shadow", {0.05f, -0.06f}, 0, {2 * r + 0.1f, 2 * r + 0.1f}, kShadow,
            Sprite::Circle(), order::kShadow);
  GameObject* look = GameObject::Create("Body", &root);
  // Three discs stacked by drawing order, each a little smaller than the one below. With r = 0.4
  // they are 0.92, 0.84 and 0.76 wide, which leaves a dark and a white ring of 0.04 each around
  // the colour.
  AddSprite(look, "Rim", {0, 0}, 0, {2 * r + 0.12f, 2 * r + 0.12f}, kInk, Sprite::Circle(),
            order::kFigure);
  AddSprite(look, "Halo", {0, 0}, 0, {2 * r + 0.04f, 2 * r + 0.04f}, Color::White(),
            Sprite::Circle(), order::kFigure + 1);
  AddSprite(look, "Paint", {0, 0}, 0, {2 * r - 0.04f, 2 * r - 0.04f}, PartySlots::Colour(slot),
            Sprite::Circle(), order::kFigure + 2);
  AddSprite(look, "Nose", {0, r * 0.62f}, 0, {0.22f, 0.17f}, kInk, Sprite::Triangle(),
            order::kFigure + 3);
  if (human) {
    AddSprite(look, "Star", {0, -0.04f}, 0, {0.28f, 0.28f}, Color::White(), Sprite::Star(),
              order::kFigure + 3);
  }
  return look;
}

// The part common to human and bot figures: the slot's identity, the layer and the start position.
// The callers add the body, the steering and the drawing.
GameObject* FigureRoot(GameObject& parent, int slot, const GhostYard& yard) {
  GameObject* root = GameObject::Create("", &parent);
  PartySlots::MakeParticipant(*root, slot);
  root->SetLayer(ghost_tags::FigureLayer());
  root->transform().SetPosition({yard.starts[size_t(slot)], 0});
  return root;
}

// A ghost's drawing at full size: a rounded sheet with a wavy hem and two eyes, in `tint`, with
// a rim in `rim`. Its local right is where it looks.
void DrawGhost(GameObject& root, float r, Color tint, Color rim) {
  AddSprite(&root, "Shadow", {0.06f, -0.08f}, 0, {2 * r, 2 * r}, kShadow, Sprite::Circle(),
            order::kShadow);
  GameObject* look = GameObject::Create("Sheet", &root);
  // The turn carries the sheet's (0, 1) to the root's (1, 0), so the eyes, which sit above the
  // sheet's middle, end up on the side a bot ghost pushes towards.
  look->transform().SetLocalEulerAngles({0, 0, -90});  // drawn upright along local up
  AddSprite(look, "Rim", {0, 0}, 0, {2 * r + 0.1f, 2 * r + 0.1f}, rim, Sprite::Circle(),
            order::kGhost);
  AddSprite(look, "Cloth", {0, 0}, 0, {2 * r, 2 * r}, tint, Sprite::Circle(), order::kGhost + 1);
  // Three discs at -0.6r, 0 and 0.6r. Each is 0.62r wide, so neighbours overlap slightly, and they
  // reach down to 0.85r + 0.31r = 1.16r, past the cloth's edge at r, which makes the waves.
  for (int k = -1; k <= 1; ++k) {
    AddSprite(look, "Hem" + std::to_string(k + 1), {float(k) * r * 0.6f, -r * 0.85f}, 0,
              {r * 0.62f, r * 0.62f}, tint, Sprite::Circle(), order::kGhost + 1);
  }
  // The step of 2 visits -1 and 1 and skips the middle.
  for (int side = -1; side <= 1; side += 2) {
    AddSprite(look, side < 0 ? "EyeL" : "EyeR", {float(side) * r * 0.36f, r * 0.22f}, 0,
              {r * 0.32f, r * 0.42f}, kInk, Sprite::Circle(), order::kGhost + 2);
  }
}

// Everything a ghost is but its look and who steers it.
GhostAiPlayer* GhostBody(GameObject& root, const GhostYard& yard) {
  Body(root, kGhostMass, 1, yard.ghostRadius);
  auto* finder = root.AddComponent<TargetFinder>();
  finder->checkRadius = kSenseRadius;
  // The finder takes a mask of layers, not an index, hence Bit. The ghost's own root is not put on
  // the figure layer here, so ghosts do not become each other's targets.
  finder->CheckLayers = LayerMask::Bit(ghost_tags::FigureLayer());
  auto* source = root.AddComponent<AudioSource>();
  source->SetVolume(0.5f);
  auto* ghost = root.AddComponent<GhostAiPlayer>();
  ghost->CheckTarget = finder;
  ghost->Source = source;
  ghost->GhostLaugh = GameClips::Get(clip_names::kPowerUp);
  return ghost;
}

// Moves the slot's colour 45% of the way to white, so a channel at 0.2 becomes 0.56. The alpha is
// set after the blend and replaces whatever the blend gave.
Color GhostTint(int slot) {
  return Color::Lerp(PartySlots::Colour(slot), Color::White(), 0.45f).WithAlpha(0.92f);
}

Prefab DeadFigurePrefab() {
  return Prefab("DeadFigure", [](GameObject& root) {
    AddSprite(&root, "Stone", {0, 0}, 0, {0.42f, 0.52f}, kStone, Sprite::Rounded(0.45f),
              order::kGrave);
    AddSprite(&root, "CrossUp", {0, 0.04f}, 0, {0.07f, 0.28f}, kInk, Sprite::Rect(),
              order::kGrave + 1);
    AddSprite(&root, "CrossBar", {0, 0.08f}, 0, {0.2f, 0.07f}, kInk, Sprite::Rect(),
              order::kGrave + 1);
  });
}

}  // namespace

GameObject* BuildYard(const GhostYard& yard) {
  GameObject* root = GameObject::Create("Yard");
  const float w = yard.halfWidth, h = yard.halfHeight, t = yard.wall;
  AddSprite(root, "Ground", {0, 0}, 0, {2 * w, 2 * h}, kGround, Sprite::Rect(), order::kGround);
  // Soft patches of lighter ground in a mirrored pattern.
  for (int i = 0; i < 4; ++i) {
    // The low bit of i picks left or right and the upper half of the range picks the top: 0 is
    // lower left, 1 lower right, 2 upper left, 3 upper right.
    const Vec2 at{(i % 2 ? 1.0f : -1.0f) * w * 0.5f, (i < 2 ? -1.0f : 1.0f) * h * 0.5f};
    AddSprite(root, "Patch" + std::to_string(i), at, 0, {w * 0.7f, h * 0.7f}, kGroundLight,
              Sprite::Circle(), order::kGround + 1);
  }
  // These are pictures without colliders, so figures and ghosts pass over them.
  for (size_t i = 0; i < yard.decorations.size(); ++i) {
    const Vec2 at = yard.decorations[i];
    AddSprite(root, "Grave" + std::to_string(i), at, 0, {0.5f, 0.62f}, kStone.WithAlpha(0.55f),
              Sprite::Rounded(0.45f), order::kDecor);
  }
  // The collider and the picture take the same size, so a wall stops bodies exactly where it is
  // drawn.
  const auto wall = [&](const std::string& name, Vec2 centre, Vec2 size) {
    GameObject* go = GameObject::Create(name, root);
    go->transform().SetLocalPosition({centre, 0});
    go->AddComponent<BoxCollider2D>()->SetSize(size);
    AddSprite(go, "Paint", {0, 0}, 0, size, kWall, Sprite::Rounded(0.3f), order::kWall);
  };
  // Each wall is centred half a thickness outside the yard, which puts its inner face on the
  // yard's edge: with h = 4 and t = 0.5 the bottom wall is centred at -4.25 and covers -4.5 to -4.
  // The top and bottom walls are longer by t at both ends to fill the corners, so the side walls
  // need only the yard's height.
  wall("WallBottom", {0, -h - t / 2}, {2 * (w + t), t});
  wall("WallTop", {0, h + t / 2}, {2 * (w + t), t});
  wall("WallLeft", {-w - t / 2, 0}, {t, 2 * h});
  wall("WallRight", {w + t / 2, 0}, {t, 2 * h});
  for (int slot = 0; slot < PartySlots::kCount; ++slot) {
    AddSprite(root, "StartRing" + std::to_string(slot), yard.starts[size_t(slot)], 0,
              {0.85f, 0.85f}, PartySlots::Colour(slot).WithAlpha(0.6f), Sprite::Ring(0.14f),
              order::kDecor);
  }
  return root;
}

GameObject* BuildHumanFigure(GameObject& parent, int slot, const GhostYard& yard, Joystick* stick) {
  GameObject* root = FigureRoot(parent, slot, yard);
  // The drag of 3 slows a human's figure down; a bot's body has none and is given limits on its
  // acceleration and speed instead. Both take their speed from yard.figureSpeed.
  auto* rb = Body(*root, 1, 3, yard.figureRadius);
  auto* player = root->AddComponent<ColorPlayer>();
  player->rb = rb;
  player->look = DrawFigure(*root, slot, yard.figureRadius, true);
  player->MoveSpeed = yard.figureSpeed;
  player->i = slot;
  player->player = slot;
  player->stick = stick;
  // The axis names count from 1 while slots count from 0, so slot 0 reads "Horizontal1" and
  // "Vertical1".
  player->HorizontalAxys = "Horizontal" + std::to_string(slot + 1);
  player->VertivcalAxys = "Vertical" + std::to_string(slot + 1);
  player->Source = root->AddComponent<AudioSource>();
  player->Source->SetVolume(0.3f);
  player->Step1 = GameClips::Get(clip_names::kLandLight);
  player->Step2 = GameClips::Get(clip_names::kLandSoft);
  root->SetActive(false);
  return root;
}

GameObject* BuildBotFigure(GameObject& parent, int slot, const GhostYard& yard, GameObject* threat,
                           bool human) {
  GameObject* root = FigureRoot(parent, slot, yard);
  Body(*root, 1, 0, yard.figureRadius);
  auto* runner = root->AddComponent<SteeringBody>();
  runner->behaviour = SteeringBody::Behaviour::kFlee;
  // The figure flees this one object; ghosts made later from the prefabs are not set as targets
  // here.
  runner->target = threat;
  runner->maxAcceleration = 10;
  runner->maxVelocity = yard.figureSpeed;
  auto* steps = root->AddComponent<FigureSteps>();
  steps->body = runner;
  // DrawFigure returns the turning child, not the root, so the shadow is left out of what the
  // steps component is given to turn.
  steps->look = DrawFigure(*root, slot, yard.figureRadius, human);
  steps->Source = root->AddComponent<AudioSource>();
  steps->Source->SetVolume(0.3f);
  steps->Step1 = GameClips::Get(clip_names::kLandLight);
  steps->Step2 = GameClips::Get(clip_names::kLandSoft);
  root->SetActive(false);
  return root;
}

GhostTemplates BuildGhostTemplates(const GhostYard& yard, const std::array<Joystick*, 4>& sticks) {
  GhostTemplates templates;
  templates.deadFigure = DeadFigurePrefab();
  const bool autopilot = Application::autopilot();
  for (int slot = 0; slot < PartySlots::kCount; ++slot) {
    // Held by value in the prefab's function, because the `sticks` array may be gone by the time a
    // ghost is made.
    const Ref<Joystick> stick(sticks[size_t(slot)]);
    const std::string colour(PartySlots::ColourName(slot));
    // The function runs when a ghost is made, long after this call has returned. It holds `yard`
    // by reference, so the yard passed in must outlive the templates; the slot, the stick and the
    // autopilot flag are copies.
    templates.human[size_t(slot)] =
        Prefab(colour + "HumanGhost", [&yard, slot, stick, autopilot](GameObject& root) {
          DrawGhost(root, yard.ghostRadius, GhostTint(slot), PartySlots::Colour(slot));
          // A steered ghost looks along its local up, the way its stick points.
          if (!autopilot)
            root.transform().Find("Sheet")->SetLocalEulerAngles({0, 0, 0});
          GhostAiPlayer* ghost = GhostBody(root, yard);
          // A ghost made from a template enters a match already under way, so it may move at once,
          // unlike the first ghost, which waits for the controller to set this flag.
          ghost->IsSMove = true;
          ghost->stick = stick;
          ghost->player = slot;
          ghost->autopilot = autopilot;
          ghost->HorizontalAxys = "Horizontal" + std::to_string(slot + 1);
          ghost->VertivcalAxys = "Vertical" + std::to_string(slot + 1);
        });
    // Keeps the quarter turn from DrawGhost, since a bot ghost moves along its local right.
    templates.bot[size_t(slot)] = Prefab(colour + "BotGhost", [&yard, slot](GameObject& root) {
      DrawGhost(root, yard.ghostRadius, GhostTint(slot), PartySlots::Colour(slot));
      GhostAiPlayer* ghost = GhostBody(root, yard);
      ghost->IsSMove = true;
      ghost->IsAIPlayer = true;
    });
  }
  return templates;
}

GhostAiPlayer* BuildSceneGhost(const GhostYard& yard, const GhostTemplates& templates) {
  GameObject* root = GameObject::Create("Ghost");
  // The yard must have at least one entry, as an empty list leaves no index to draw.
  const Vec2 entry = yard.ghostEntries[size_t(Random::Range(0, int(yard.ghostEntries.size())))];
  root->transform().SetPosition({entry, 0});
  DrawGhost(*root, yard.ghostRadius, kSceneGhost, kWall);
  GhostAiPlayer* ghost = GhostBody(*root, yard);
  ghost->IsSceneGhost = true;
  ghost->IsAIPlayer = true;
  // The prefabs are copied as they are now. A caller that passes empty templates has to fill these
  // three fields before the ghost catches anyone.
  ghost->humanGhosts = templates.human;
  ghost->botGhosts = templates.bot;
  ghost->deadFigure = templates.deadFigure;
  // Stays inactive until the controller lets it in at the start of the match.
  root->SetActive(false);
  return ghost;
}

}  // namespace sg::ghost_scene
