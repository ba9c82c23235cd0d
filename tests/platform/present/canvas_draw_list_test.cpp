/*
 * Builds small canvases, asks SceneRenderer for a DrawList and checks the resulting UI quads:
 * their order, pixel geometry, style and colour. The helpers create canvases, images and labels in
 * reference units, and expectations are in screen pixels, which are half as large in number. Tests
 * that press a button run a frame after the pointer event, before they build the list. Colours
 * double as tags, so a quad can be traced back to the element that produced it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/graphics/camera.h"
#include "platform/host/host_notices.h"
#include "platform/present/scene_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/camera_view.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "support/engine_fixture.h"

namespace sg {
namespace {

// A phone-sized screen (540 x 960) under canvases authored at 1080 x 1920: half scale.
class CanvasDrawListTest : public testing::EngineFixture {
 protected:
  // Notices are reached through static functions rather than the engine, so one left showing could
  // add quads to the next test's list.
  void TearDown() override { HostNotices::Clear(); }

  DrawList Build() {
    DrawList list;
    engine().System<SceneRenderer>().Build(list);
    return list;
  }

  static GameObject* AddCanvas(const char* name, int sortingOrder) {
    GameObject* go = GameObject::Create(name);
    auto* canvas = go->AddComponent<Canvas>();
    canvas->referenceResolution = {1080, 1920};
    canvas->sortingOrder = sortingOrder;
    // The canvas covers the whole screen, so a child anchored at (0.5, 0.5) is placed from the
    // screen centre, pixel (270, 480).
    go->AddComponent<RectTransform>()->Stretch();
    return go;
  }

  // Position and size are in reference units from the parent's centre. The default 100 x 100 image
  // covers 50 x 50 pixels.
  static Image* AddImage(GameObject* parent, const char* name, Color color, Vec2 position = {},
                         Vec2 size = {100, 100}) {
    GameObject* go = GameObject::Create(name, parent);
    go->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, position, size);
    auto* image = go->AddComponent<Image>();
    image->color = color;
    return image;
  }

  static Text* AddText(GameObject* parent, const char* text, Color color) {
    GameObject* go = GameObject::Create("Label", parent);
    // The label stretches over its parent, so the parent's rectangle bounds the text, and scaling
    // the parent carries the text along.
    go->AddComponent<RectTransform>()->Stretch();
    auto* label = go->AddComponent<Text>();
    label->text = text;
    label->color = color;
    label->fontSize = 40;
    return label;
  }

  // Keeps draw order, so back() is the last quad drawn in that colour. The match is exact: a quad
  // whose colour was tinted by a button is not found.
  static std::vector<UiQuad> WithColor(const DrawList& list, Color color) {
    std::vector<UiQuad> out;
    for (const UiQuad& q : list.ui) {
      if (q.style.color == color)
        out.push_back(q);
    }
    return out;
  }
};

constexpr Color kA = Color::Rgb8(200, 10, 10);
constexpr Color kB = Color::Rgb8(10, 200, 10);
constexpr Color kB2 = Color::Rgb8(10, 10, 200);

TEST_F(CanvasDrawListTest, CanvasesBySortingOrderThenHierarchyOrder) {
  // Top is created first but has the higher sorting order, so creation order alone would give the
  // wrong result.
  GameObject* top = AddCanvas("Top", 1);
  GameObject* bottom = AddCanvas("Bottom", 0);
  AddImage(top, "A", kA);
  Image* b = AddImage(bottom, "B", kB);
  AddImage(&b->gameObject(), "B2", kB2);
  AddImage(bottom, "Hidden", kA)->gameObject().SetActive(false);
  AddImage(bottom, "Clear", Color::Clear());

  const DrawList list = Build();
  // Five images give three quads, because the inactive one and the fully transparent one add none.
  // B2 follows B as its child, and A comes last with its canvas.
  ASSERT_EQ(list.ui.size(), 3u);
  EXPECT_EQ(list.ui[0].style.color, kB);
  EXPECT_EQ(list.ui[1].style.color, kB2);
  EXPECT_EQ(list.ui[2].style.color, kA);
}

TEST_F(CanvasDrawListTest, ImagesFillTheirScreenRectWithShapeFillAndOutline) {
  GameObject* canvas = AddCanvas("Canvas", 0);
  // Lengths are halved on the way to the quad while fractions and flags pass through unchanged.
  // The offset (100, 200) becomes (50, 100) pixels from the centre, the size 400 x 100 becomes 200
  // x 50, and a rounding of 0.5 on the 50 pixel side gives a radius of 25.
  Image* bar = AddImage(canvas, "Bar", kA, {100, 200}, {400, 100});
  bar->sprite = Sprite::Rounded(0.5f);
  bar->fillMethod = FillMethod::kRadial360;
  bar->fillAmount = 0.3f;
  bar->fillOrigin = 2;
  bar->fillClockwise = false;
  bar->outlineWidth = 10;
  bar->outlineColor = kB;

  const DrawList list = Build();
  ASSERT_EQ(list.ui.size(), 1u);
  const UiQuad& q = list.ui[0];
  const ScreenRect r = bar->gameObject().GetComponent<RectTransform>()->screenRect();
  EXPECT_EQ(q.center, r.center());
  EXPECT_EQ(q.center, (Vec2{270 + 50, 480 + 100}));
  EXPECT_EQ(q.size, (Vec2{200, 50}));
  EXPECT_EQ(q.style.shape, QuadShape::kRoundedRect);
  EXPECT_FLOAT_EQ(q.style.cornerRadius, 25);  // half the short side
  EXPECT_EQ(q.style.fill, FillMethod::kRadial360);
  EXPECT_FLOAT_EQ(q.style.fillAmount, 0.3f);
  EXPECT_EQ(q.style.fillOrigin, 2);
  EXPECT_FALSE(q.style.fillClockwise);
  EXPECT_FLOAT_EQ(q.style.outlineWidth, 5);  // reference units scale with the canvas
  EXPECT_EQ(q.style.outlineColor, kB);
}

TEST_F(CanvasDrawListTest, TextGlyphsSitInsideTheirRectAtTheCanvasScale) {
  GameObject* canvas = AddCanvas("Canvas", 0);
  Image* box = AddImage(canvas, "Box", kB, {0, 0}, {600, 200});
  AddText(&box->gameObject(), "Hi 你好", kA);

  // The box is kB, so filtering by kA leaves just the glyphs.
  const std::vector<UiQuad> glyphs = WithColor(Build(), kA);
  ASSERT_EQ(glyphs.size(), 4u);  // every character but the space
  const ScreenRect r = box->gameObject().GetComponent<RectTransform>()->screenRect();
  float tallest = 0;
  for (const UiQuad& g : glyphs) {
    EXPECT_EQ(g.style.shape, QuadShape::kGlyph);
    // Only the centre is tested, so a glyph's edge may cross the rectangle.
    EXPECT_TRUE(r.Contains(g.center)) << g.center.x << "," << g.center.y;
    tallest = std::max(tallest, g.size.y);
  }
  // 40 reference units at half scale: glyphs about 20 pixels tall, not 40.
  EXPECT_GT(tallest, 10);
  EXPECT_LT(tallest, 30);

  // A pulse scaling the label's parent shrinks the glyphs with it.
  box->transform().SetLocalScale({0.5f, 0.5f, 1});
  // The maximum is taken again, so the tallest glyph is compared with the tallest glyph.
  float shrunk = 0;
  for (const UiQuad& g : WithColor(Build(), kA))
    shrunk = std::max(shrunk, g.size.y);
  EXPECT_NEAR(shrunk, tallest * 0.5f, 1.5f);
}

TEST_F(CanvasDrawListTest, BoldAndOutlinedTextDrawTheOutlineUnderTheGlyph) {
  GameObject* canvas = AddCanvas("Canvas", 0);
  Text* label = AddText(canvas, "AB", kA);
  label->bold = true;
  label->outlineColor = kB2;
  const DrawList list = Build();
  // Two letters in two passes make four quads. With both outlines drawn first, the outline of B
  // cannot cover the letter A.
  ASSERT_EQ(list.ui.size(), 4u);
  // First both outline glyphs, then both letters.
  EXPECT_EQ(list.ui[0].style.color, kB2);
  EXPECT_EQ(list.ui[1].style.color, kB2);
  EXPECT_EQ(list.ui[2].style.color, kA);
  EXPECT_GT(list.ui[0].style.outlineWidth, list.ui[2].style.outlineWidth);
  EXPECT_GT(list.ui[2].style.outlineWidth, 0);  // bold thickens the letter in its own colour
  EXPECT_EQ(list.ui[2].style.outlineColor, kA);
}

TEST_F(CanvasDrawListTest, ButtonsDarkenWhileHeldAndGreyWhenNotInteractable) {
  GameObject* canvas = AddCanvas("Canvas", 0);
  Image* pressMe = AddImage(canvas, "PressMe", kA, {-200, 0}, {300, 200});
  pressMe->gameObject().AddComponent<Button>();
  Image* locked = AddImage(canvas, "Locked", kB, {200, 0}, {300, 200});
  locked->gameObject().AddComponent<Button>()->interactable = false;
  AddText(&locked->gameObject(), "X", kB2);
  Frame();

  const ScreenRect r = pressMe->gameObject().GetComponent<RectTransform>()->screenRect();
  // The press reaches the button during the next Frame, so isHeld is checked after it.
  engine().input().PointerDown(0, r.center());
  Frame();
  ASSERT_TRUE(pressMe->gameObject().GetComponent<Button>()->isHeld());
  DrawList list = Build();
  // Quad 0 is PressMe, quad 1 is Locked and quad 2 is the single glyph on Locked.
  ASSERT_EQ(list.ui.size(), 3u);
  const Color held = list.ui[0].style.color;
  EXPECT_LT(held.r, kA.r);
  // Equal ratios mean red and green were multiplied by the same factor.
  EXPECT_NEAR(held.r / kA.r, held.g / kA.g, 1e-4);  // darker, same hue
  const Color grey = list.ui[1].style.color;
  EXPECT_FLOAT_EQ(grey.r, grey.g);
  EXPECT_FLOAT_EQ(grey.g, grey.b);
  EXPECT_LT(grey.a, 1);
  EXPECT_FLOAT_EQ(list.ui[2].style.color.r, list.ui[2].style.color.b);  // its label greys too

  engine().input().PointerUp(0, r.center());
  Frame();
  // The exact colour returns after the release, so the darkening is not left behind in the image.
  EXPECT_EQ(Build().ui[0].style.color, kA);
}

TEST_F(CanvasDrawListTest, TheFocusedInputFieldShowsACaretAfterItsText) {
  GameObject* canvas = AddCanvas("Canvas", 0);
  Image* box = AddImage(canvas, "Name", kB, {0, 0}, {600, 120});
  auto* field = box->gameObject().AddComponent<InputField>();
  Text* label = AddText(&box->gameObject(), "", kA);
  label->alignment = TextAnchor::kMiddleLeft;
  field->textComponent = label;
  // The label was created empty, so the two glyphs found below show that the field writes its text
  // into the label.
  field->SetText("Bo");
  EXPECT_EQ(WithColor(Build(), kA).size(), 2u);

  field->Focus();
  const std::vector<UiQuad> quads = WithColor(Build(), kA);
  // Two letters and the caret. The caret takes the label's colour, which is why the filter finds
  // it, and it comes after the letters.
  ASSERT_EQ(quads.size(), 3u);
  const UiQuad& caret = quads.back();
  EXPECT_EQ(caret.style.shape, QuadShape::kRect);
  EXPECT_GT(caret.center.x, quads[1].center.x);
  // The caret is a thin upright bar, more than three times as tall as it is wide.
  EXPECT_GT(caret.size.y, caret.size.x * 3);
}

// A card with a camera's picture on it and a cover drawn after the picture.
TEST_F(CanvasDrawListTest, ACameraViewDrawsItsCameraInItsRectangleBetweenTheQuadsAroundIt) {
  GameObject::Create("Main Camera")->AddComponent<Camera>();
  auto* figureCamera = GameObject::Create("FigureCamera")->AddComponent<Camera>();
  // A single bit, so the pass below can be recognised as this camera's by its mask.
  figureCamera->cullingMask = 1u << 30;
  GameObject* canvas = AddCanvas("Canvas", 0);
  Image* card = AddImage(canvas, "Card", kA, {200, 300}, {500, 700});
  GameObject* picture = GameObject::Create("Picture", &card->gameObject());
  // 400 x 600 reference units round the card's centre: pixels 270..470 x 480..780.
  picture->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {}, {400, 600});
  auto* view = picture->AddComponent<CameraView>();
  view->camera = figureCamera;
  AddImage(&card->gameObject(), "Cover", kB, {}, {500, 700});
  Frame();

  const DrawList list = Build();
  ASSERT_EQ(list.cameras.size(), 1u) << "the figure's camera draws only on the card";
  ASSERT_EQ(list.uiCameras.size(), 1u);
  ASSERT_EQ(list.ui.size(), 2u);
  const UiCameraPass& pass = list.uiCameras[0];
  // beforeQuad is an index into list.ui: the picture goes between ui[0], the card, and ui[1], the
  // cover.
  EXPECT_EQ(pass.beforeQuad, 1) << "after the card, before the cover";
  // The viewport is stored as fractions of the screen, so multiplying by 540 and 960 gives pixels
  // again. The left edge, for example, is 0.5, or pixel 270.
  EXPECT_NEAR(pass.pass.viewport.x * 540, 270, 0.01f);
  EXPECT_NEAR(pass.pass.viewport.y * 960, 480, 0.01f);
  EXPECT_NEAR(pass.pass.viewport.width * 540, 200, 0.01f);
  EXPECT_NEAR(pass.pass.viewport.height * 960, 300, 0.01f);
  EXPECT_EQ(pass.pass.cullingMask, 1u << 30);
  // The aspect ratio comes from the 200 x 300 pixel rectangle, not from the 540 x 960 screen.
  EXPECT_EQ(pass.pass.projection,
            Mat4::Perspective(figureCamera->fieldOfView, 200.0f / 300.0f,
                              figureCamera->nearClipPlane, figureCamera->farClipPlane));

  // Headless state follows the rectangle too: the camera's screen conversions are the card's.
  EXPECT_TRUE(figureCamera->drawsInUi);
  EXPECT_NEAR(figureCamera->aspect(), 200.0f / 300.0f, 1e-4f);
  // A point straight ahead lands in the middle of the rectangle: 270 + 100 = 370 and 480 + 150 =
  // 630.
  const Vec3 ahead = figureCamera->WorldToScreenPoint({0, 0, 5});
  EXPECT_NEAR(ahead.x, 370, 0.01f);
  EXPECT_NEAR(ahead.y, 630, 0.01f);

  picture->SetActive(false);
  EXPECT_TRUE(Build().uiCameras.empty()) << "a hidden view shows nothing";
  EXPECT_EQ(Build().cameras.size(), 1u) << "nor does its camera draw over the screen";
  // The view is shown again first, so the last check depends on the disabled camera alone.
  picture->SetActive(true);
  figureCamera->SetEnabled(false);
  EXPECT_TRUE(Build().uiCameras.empty()) << "a disabled camera shows nothing";
}

TEST_F(CanvasDrawListTest, HostNoticesAndToastsComeLastOverTheUi) {
  GameObject* canvas = AddCanvas("Canvas", 0);
  // The panel fills the screen, so the notice has to come after it in the list to be visible.
  AddImage(canvas, "Panel", kA, {0, 0}, {1080, 1920});
  HostNotices::Show("Saved", 10, true);
  const DrawList list = Build();
  ASSERT_GT(list.ui.size(), 2u);
  EXPECT_EQ(list.ui[0].style.color, kA);
  // A pill near the bottom, then its glyphs.
  EXPECT_EQ(list.ui[1].style.shape, QuadShape::kRoundedRect);
  // Screen y grows upwards, so a centre below 288 is in the lowest part of the screen.
  EXPECT_LT(list.ui[1].center.y, 960 * 0.3f);
  EXPECT_EQ(list.ui.back().style.shape, QuadShape::kGlyph);

  HostNotices::Clear();
  // Clear takes effect in the next Build without a frame between them, leaving the panel's quad
  // alone.
  EXPECT_EQ(Build().ui.size(), 1u);
}

}  // namespace
}  // namespace sg
