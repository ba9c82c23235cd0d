/*
 * Fades an image, a sprite and a mesh through the same tween call, steps the engine past the end
 * of the fades and reads each alpha back. The mesh starts on a shared material, so the test also
 * shows which material a fade writes to.
 */
#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "support/engine_fixture.h"

namespace sg {
namespace {

class TweenAlphaTest : public testing::EngineFixture {};

TEST_F(TweenAlphaTest, FadeToReachesGraphicsSpritesAndMaterials) {
  auto* image = GameObject::Create("Image")->AddComponent<Image>();
  auto* sprite = GameObject::Create("Sprite")->AddComponent<SpriteRenderer>();
  auto shared = Material::Create("Shared", Color::Rgb8(200, 0, 0));
  auto* mesh = GameObject::Create("Mesh")->AddComponent<MeshRenderer>();
  mesh->SetSharedMaterial(shared);
  Frame();
  Tween::FadeTo(image->gameObject(), 0, 0.5f);
  Tween::FadeTo(sprite->gameObject(), 0.25f, 0.5f, true);
  Tween::FadeTo(mesh->gameObject(), 0.5f, 0.5f);
  // Halfway through the 0.5 s fade to 0 the image should be near 0.5; the tolerance leaves room
  // for whole frame steps.
  RunSeconds(0.25);
  EXPECT_NEAR(image->color.a, 0.5f, 0.05f);
  // 0.75 s in total, past the end of all three fades, so the end values must be exact.
  RunSeconds(0.5);
  EXPECT_FLOAT_EQ(image->color.a, 0);
  EXPECT_FLOAT_EQ(sprite->color.a, 0.25f);
  EXPECT_FLOAT_EQ(mesh->sharedMaterial->color().a, 0.5f);
  EXPECT_EQ(mesh->sharedMaterial->color().r, Color::Rgb8(200, 0, 0).r);  // only the alpha
  // The fade went to the renderer's own instance, not to everyone sharing the material.
  EXPECT_FLOAT_EQ(shared->color().a, 1);
}

}  // namespace
}  // namespace sg
