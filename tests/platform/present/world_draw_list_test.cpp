/*
 * Sets up small scenes of game objects, has the scene renderer turn them into a draw list and
 * checks the cameras, meshes, sprites, lines and light found there. Cameras are listed by depth,
 * while meshes, sprites and lines are read back in the order they were created, so the indices
 * below depend on the order of the setup lines. One test goes a step further and splits a list
 * into batches for each camera.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/light.h"
#include "platform/graphics/line_renderer.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/present/scene_renderer.h"
#include "platform/render/render_batches.h"
#include "support/engine_fixture.h"

namespace sg {
namespace {

class WorldDrawListTest : public testing::EngineFixture {
 protected:
  // Each call fills a fresh list, so a test can change the scene and build again without
  // leftovers.
  DrawList Build() {
    DrawList list;
    engine().System<SceneRenderer>().Build(list);
    return list;
  }

  static Camera* AddCamera(const char* name, float depth) {
    auto* camera = GameObject::Create(name)->AddComponent<Camera>();
    camera->depth = depth;
    return camera;
  }

  // The material is made for this mesh alone, so a test may edit it through sharedMaterial without
  // changing another mesh.
  static MeshRenderer* AddMesh(const char* name, Color color, int layer = 0) {
    GameObject* go = GameObject::Create(name);
    go->SetLayer(layer);
    auto* mesh = go->AddComponent<MeshRenderer>();
    mesh->SetSharedMaterial(Material::Create(name, color));
    return mesh;
  }
};

TEST_F(WorldDrawListTest, CamerasDrawByDepthWithTheirViewportClearAndMask) {
  // Created before the camera with the lower depth, so only sorting by depth can put -1 ahead of
  // 2.
  Camera* late = AddCamera("Late", 2);
  late->clearFlags = CameraClear::kDepthOnly;
  late->viewportMin = {0.5f, 0};
  late->viewportMax = {1, 0.5f};
  late->cullingMask = 1u << 3;
  Camera* early = AddCamera("Early", -1);
  early->backgroundColor = Color::Rgb8(10, 20, 30);
  early->orthographic = true;
  // The disabled and the inactive camera have depths 0 and 1, between the two live ones; either of
  // them slipping through would change the size and shift index 1.
  AddCamera("Off", 0)->SetEnabled(false);
  Camera* hidden = AddCamera("Inactive", 1);
  hidden->gameObject().SetActive(false);

  const DrawList list = Build();
  ASSERT_EQ(list.cameras.size(), 2u);
  EXPECT_EQ(list.cameras[0].depth, -1);
  EXPECT_EQ(list.cameras[0].clear, ClearMode::kColorAndDepth);
  EXPECT_EQ(list.cameras[0].clearColor, Color::Rgb8(10, 20, 30));
  // The mask was left at its default, which has all 32 layer bits set.
  EXPECT_EQ(list.cameras[0].cullingMask, 0xFFFFFFFFu);
  // An orthographic projection keeps w = 1; a perspective one does not.
  EXPECT_FLOAT_EQ(list.cameras[0].projection.m[3][3], 1);
  // The later camera never set orthographic, so this also pins perspective as the default.
  EXPECT_FLOAT_EQ(list.cameras[1].projection.m[3][3], 0);
  EXPECT_EQ(list.cameras[1].depth, 2);
  EXPECT_EQ(list.cameras[1].clear, ClearMode::kDepthOnly);
  EXPECT_EQ(list.cameras[1].cullingMask, 1u << 3);
  EXPECT_FLOAT_EQ(list.cameras[1].viewport.x, 0.5f);
  // The pass stores a corner and a size instead of two corners: width is 1 - 0.5 = 0.5 and height
  // is 0.5 - 0 = 0.5.
  EXPECT_FLOAT_EQ(list.cameras[1].viewport.width, 0.5f);
  EXPECT_FLOAT_EQ(list.cameras[1].viewport.height, 0.5f);
}

TEST_F(WorldDrawListTest, AScreenWithoutCamerasClearsToBlackAndDrawsNoWorld) {
  AddMesh("Box", Color::White());
  const DrawList list = Build();
  // One pass is listed even with no camera in the scene, so the screen still gets cleared. Its
  // mask of 0 matches no layer, which keeps the box out of the picture.
  ASSERT_EQ(list.cameras.size(), 1u);
  EXPECT_EQ(list.cameras[0].clearColor, Color::Black());
  EXPECT_EQ(list.cameras[0].cullingMask, 0u);
}

TEST_F(WorldDrawListTest, EachCameraDrawsOnlyTheLayersOfItsCullingMask) {
  AddCamera("Everything", 0);
  // Bit 5 alone is set, so this camera takes Marker on layer 5 and leaves out Ground on layer 0.
  AddCamera("Only UI", 1)->cullingMask = 1u << 5;
  // Both meshes sit at the same point in front of the cameras, so the layer is the only thing that
  // can tell them apart.
  AddMesh("Ground", Color::White(), 0)->transform().SetPosition({0, 0, 5});
  AddMesh("Marker", Color::White(), 5)->transform().SetPosition({0, 0, 5});
  const DrawList list = Build();
  ASSERT_EQ(list.cameras.size(), 2u);
  RenderBatches all, ui;
  BuildCameraBatches(list, list.cameras[0], 960, all);
  BuildCameraBatches(list, list.cameras[1], 960, ui);
  EXPECT_EQ(all.meshes.size(), 2u);
  EXPECT_EQ(ui.meshes.size(), 1u);
}

TEST_F(WorldDrawListTest, MeshesCarryMaterialColourLayerAndLighting) {
  AddCamera("Main Camera", 0);
  MeshRenderer* red = AddMesh("Red", party_colors::kRed, 4);
  red->transform().SetPosition({1, 2, 3});
  AddMesh("Glass", Color{1, 1, 1, 0.4f});
  AddMesh("Flat", Color::Rgb8(0, 128, 0))->sharedMaterial->unlit = true;
  AddMesh("Glow", Color::Rgb8(0, 0, 200))->sharedMaterial->emission = 1;
  // Zero alpha, a disabled component and an inactive object each keep a mesh out of the list, so
  // seven meshes give four entries.
  AddMesh("Invisible", Color{1, 1, 1, 0});
  AddMesh("Disabled", Color::White())->SetEnabled(false);
  AddMesh("Inactive", Color::White())->gameObject().SetActive(false);

  const DrawList list = Build();
  ASSERT_EQ(list.meshes.size(), 4u);
  EXPECT_EQ(list.meshes[0].color, party_colors::kRed);
  EXPECT_EQ(list.meshes[0].layer, 4);
  // The translation sits in m[3], so m[3][0] is x = 1 and m[3][2] is z = 3.
  EXPECT_FLOAT_EQ(list.meshes[0].model.m[3][0], 1);
  EXPECT_FLOAT_EQ(list.meshes[0].model.m[3][2], 3);
  EXPECT_FALSE(list.meshes[0].unlit);
  EXPECT_FLOAT_EQ(list.meshes[1].color.a, 0.4f);
  EXPECT_TRUE(list.meshes[2].unlit);
  EXPECT_TRUE(list.meshes[3].unlit);     // full emission glows regardless of the light
  EXPECT_GT(list.meshes[3].color.r, 0);  // and brightens towards white
}

TEST_F(WorldDrawListTest, InstanceMaterialsChangeOneRendererOnly) {
  AddCamera("Main Camera", 0);
  auto shared = Material::Create("Skin", party_colors::kBlue);
  MeshRenderer* a = AddMesh("A", Color::White());
  MeshRenderer* b = AddMesh("B", Color::White());
  a->SetSharedMaterial(shared);
  b->SetSharedMaterial(shared);
  // material() gives b an instance of its own before the colour is written; writing through the
  // shared material would have turned a yellow as well.
  b->material().SetColor(party_colors::kYellow);
  const DrawList list = Build();
  ASSERT_EQ(list.meshes.size(), 2u);
  EXPECT_EQ(list.meshes[0].color, party_colors::kBlue);
  EXPECT_EQ(list.meshes[1].color, party_colors::kYellow);
}

TEST_F(WorldDrawListTest, SpritesKeepSortingTintAndFlips) {
  AddCamera("Main Camera", 0);
  auto* back = GameObject::Create("Back")->AddComponent<SpriteRenderer>();
  // The sorting keys travel with the sprite and do not reorder the list: Back is still read at
  // index 0 below.
  back->sortingLayer = 1;
  back->sortingOrder = -2;
  back->color = party_colors::kGreen.WithAlpha(0.5f);
  // The sides differ so that the corner radius shows which one it is taken from: 0.25 of the short
  // side is 0.25, while the long side would give 0.5.
  back->size = {2, 1};
  back->sprite = Sprite::Rounded(0.25f);
  auto* flipped = GameObject::Create("Flipped")->AddComponent<SpriteRenderer>();
  flipped->flipX = true;
  flipped->sprite = Sprite::Icon("lock");
  auto* mirrored = GameObject::Create("Mirrored")->AddComponent<SpriteRenderer>();
  mirrored->transform().SetLocalScale({-1, 1, 1});
  mirrored->gameObject().SetLayer(8);

  const DrawList list = Build();
  ASSERT_EQ(list.sprites.size(), 3u);
  EXPECT_EQ(list.sprites[0].sortingLayer, 1);
  EXPECT_EQ(list.sprites[0].sortingOrder, -2);
  EXPECT_EQ(list.sprites[0].style.color, party_colors::kGreen.WithAlpha(0.5f));
  EXPECT_EQ(list.sprites[0].style.shape, QuadShape::kRoundedRect);
  EXPECT_FLOAT_EQ(list.sprites[0].style.cornerRadius, 0.25f);  // a quarter of the short side
  // flipX ends up as a negative width, with the model matrix left out of it.
  EXPECT_EQ(list.sprites[1].size, (Vec2{-1, 1}));
  EXPECT_EQ(list.sprites[1].style.shape, QuadShape::kIconLock);
  // A mirrored transform keeps its positive size, since the sign is already in the model matrix;
  // negating both would cancel the flip.
  EXPECT_EQ(list.sprites[2].size, (Vec2{1, 1}));
  EXPECT_FLOAT_EQ(list.sprites[2].model.m[0][0], -1);  // the negative scale flips it
  EXPECT_EQ(list.sprites[2].layer, 8);
}

TEST_F(WorldDrawListTest, LinesInWorldOrLocalSpace) {
  AddCamera("Main Camera", 0);
  GameObject* holder = GameObject::Create("Sling");
  // The offset makes the two spaces distinguishable: a local point is moved by 10 along x, a world
  // point is not.
  holder->transform().SetPosition({10, 0, 0});
  auto* local = holder->AddComponent<LineRenderer>();
  local->useWorldSpace = false;
  local->positions = {{0, 0, 0}, {1, 1, 0}};
  local->startColor = party_colors::kRed;
  local->endColor = party_colors::kBlue;
  local->startWidth = 0.3f;
  auto* world = GameObject::Create("Aim")->AddComponent<LineRenderer>();
  world->positions = {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}};
  world->loop = true;
  GameObject::Create("Dot")->AddComponent<LineRenderer>()->positions = {{0, 0, 0}};

  const DrawList list = Build();
  ASSERT_EQ(list.lines.size(), 2u);  // a single point draws nothing
  // Local (1, 1, 0) plus the holder's (10, 0, 0) gives (11, 1, 0), so the points in the list are
  // already in world space.
  EXPECT_EQ(list.lines[0].points[1], (Vec3{11, 1, 0}));
  EXPECT_EQ(list.lines[0].startColor, party_colors::kRed);
  EXPECT_EQ(list.lines[0].endColor, party_colors::kBlue);
  EXPECT_FLOAT_EQ(list.lines[0].startWidth, 0.3f);
  EXPECT_EQ(list.lines[1].points[2], (Vec3{2, 0, 0}));
  EXPECT_TRUE(list.lines[1].loop);
}

TEST_F(WorldDrawListTest, TheFirstEnabledLightIsTheSunElseTheDefault) {
  AddCamera("Main Camera", 0);
  // A default light serves as the reference twice: for a scene with no light at all, and for the
  // base intensity that a light component scales.
  const DirectionalLight standard;
  EXPECT_EQ(Build().light.direction, standard.direction);

  // Created ahead of the sun, so the test fails if the first light is taken without checking that
  // it is enabled.
  auto* off = GameObject::Create("Off")->AddComponent<Light>();
  off->SetEnabled(false);
  auto* sun = GameObject::Create("Sun")->AddComponent<Light>();
  // The light points almost straight down, so z is passed as the up vector; the usual y would be
  // nearly parallel to the direction and leave the rotation poorly defined.
  sun->transform().SetRotation(Quat::LookRotation({0, -1, 0.001f}, {0, 0, 1}));
  sun->color = Color::Rgb8(255, 200, 150);
  sun->intensity = 2;
  const DrawList list = Build();
  EXPECT_NEAR(list.light.direction.y, -1, 1e-3);
  EXPECT_EQ(list.light.color, Color::Rgb8(255, 200, 150));
  // The component's intensity is a factor on the standard one, so 2 means twice the default and
  // not an absolute 2.
  EXPECT_FLOAT_EQ(list.light.intensity, standard.intensity * 2);
}

}  // namespace
}  // namespace sg
