/*
 * Flattens the active canvases into UI quads by walking each canvas's object tree depth first. One
 * CanvasBuilder serves the whole call: Draw sets the current canvas and its scale factor, Walk
 * hands tint and accumulated scale down the tree, and the drawing methods append to the shared
 * list. Append order is paint order, so an object lies under its children and a camera view is
 * placed by the number of quads before it. The focused input field is looked up once, when the
 * builder is made, and only the text it points to gets a caret.
 */
#include "platform/present/canvas_items.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/engine/engine.h"
#include "platform/graphics/camera.h"
#include "platform/present/camera_passes.h"
#include "platform/present/sprite_style.h"
#include "platform/render/text_draw.h"
#include "platform/render/text_layout.h"
#include "platform/ui/button.h"
#include "platform/ui/camera_view.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace sg {

namespace {

// Pressed buttons look pushed in; disabled ones fade to grey.
constexpr float kHeldShade = 0.8f;
constexpr float kDisabledAlpha = 0.55f;
// Text weights as outline widths, in fractions of the font size.
constexpr float kBoldWidth = 0.03f;
constexpr float kOutlineWidth = 0.08f;

// Walk passes this by value, so a change made at a button reaches its whole subtree but not its
// siblings. Shades multiply (a held button inside a held one gives 0.64), and nothing further down
// clears grey.
struct Tint {
  float shade = 1;
  bool grey = false;

  Color Apply(Color c) const {
    Color out{c.r * shade, c.g * shade, c.b * shade, c.a};
    if (grey) {
      // Brightness is squeezed into a narrow band: black becomes 0.55 and unshaded white 0.90, so
      // disabled parts lose their hue but still differ a little from each other.
      const float lum = 0.3f * out.r + 0.59f * out.g + 0.11f * out.b;
      const float g = 0.55f + lum * 0.35f;
      out = {g, g, g, out.a * kDisabledAlpha};
    }
    return out;
  }
};

TextAlignH AlignH(TextAnchor a) {
  switch (a) {
    case TextAnchor::kUpperLeft:
    case TextAnchor::kMiddleLeft:
    case TextAnchor::kLowerLeft:
      return TextAlignH::kLeft;
    case TextAnchor::kUpperRight:
    case TextAnchor::kMiddleRight:
    case TextAnchor::kLowerRight:
      return TextAlignH::kRight;
    default:
      return TextAlignH::kCenter;
  }
}

TextAlignV AlignV(TextAnchor a) {
  switch (a) {
    case TextAnchor::kUpperLeft:
    case TextAnchor::kUpperCenter:
    case TextAnchor::kUpperRight:
      return TextAlignV::kTop;
    case TextAnchor::kLowerLeft:
    case TextAnchor::kLowerCenter:
    case TextAnchor::kLowerRight:
      return TextAlignV::kBottom;
    default:
      return TextAlignV::kMiddle;
  }
}

class CanvasBuilder {
 public:
  CanvasBuilder(DrawList& list, FontAtlas& fonts, double realtime)
      : list_(list), fonts_(fonts), realtime_(realtime) {
    // Without an event system focused_ stays null and no text gets a caret.
    if (auto* events = Engine::Current().FindSystem<EventSystem>())
      focused_ = events->focusedField();
  }

  void Draw(const Canvas& canvas) {
    canvas_ = &canvas;
    canvasScale_ = canvas.scaleFactor();
    // The canvas factor stays out of the walked scale, which starts at 1; the two are multiplied
    // only where a font size or outline width is computed.
    Walk(canvas.gameObject(), {}, 1);
  }

 private:
  void Walk(const GameObject& go, Tint tint, float scale) {
    if (!go.activeInHierarchy())
      return;
    const Canvas* own = go.GetComponent<Canvas>();
    if (own != nullptr && own != canvas_)
      return;  // a nested canvas is drawn in its own turn
    // The canvas object's own scale is left out, as canvasScale_ covers that level. Below it the
    // scales multiply, so 0.5 inside 0.5 gives 0.25. Only y counts, and the sign is dropped so
    // that a mirrored object still gets positive text sizes.
    if (own == nullptr)
      scale *= std::fabs(go.transform().localScale().y);
    // Settled before the components are drawn, so the button's own image is tinted too. A button
    // that is not interactable only turns grey, even if it is held.
    if (const Button* b = go.GetComponent<Button>(); b && b->isActiveAndEnabled()) {
      if (!b->interactable)
        tint.grey = true;
      else if (b->isHeld())
        tint.shade *= kHeldShade;
    }
    for (const auto& c : go.components()) {
      if (c->isDestroyed() || !c->enabled())
        continue;
      if (const auto* image = dynamic_cast<const Image*>(c.get()))
        DrawImage(*image, tint, scale);
      else if (const auto* text = dynamic_cast<const Text*>(c.get()))
        DrawText(*text, tint, scale);
      else if (const auto* view = dynamic_cast<const CameraView*>(c.get()))
        DrawCameraView(*view);
    }
    for (const Transform* child : go.transform().children())
      Walk(child->gameObject(), tint, scale);
  }

  // Only the turn in the screen plane is used; tilts around x and y do not reach the quads.
  static float RotationOf(const GameObject& go) { return go.transform().eulerAngles().z; }

  void DrawImage(const Image& image, const Tint& tint, float scale) {
    const auto* rt = image.gameObject().GetComponent<RectTransform>();
    if (rt == nullptr || image.color.a <= 0)
      return;
    const ScreenRect r = rt->screenRect();
    const Vec2 size = r.size();
    if (size.x == 0 || size.y == 0)
      return;
    UiQuad q;
    q.center = r.center();
    q.size = size;
    q.rotationDeg = RotationOf(image.gameObject());
    // The quad keeps the sign of its size, while the style gets absolute lengths, because corner
    // radius and ring thickness are derived from them.
    q.style = StyleForSprite(image.sprite, tint.Apply(image.color),
                             {std::fabs(size.x), std::fabs(size.y)});
    if (image.fillMethod != FillMethod::kNone) {
      q.style.fill = image.fillMethod;
      q.style.fillAmount = std::clamp(image.fillAmount, 0.0f, 1.0f);
      // The clamp keeps the cast within 0 to 3; an origin of 7 becomes 3.
      q.style.fillOrigin = FillOrigin(std::clamp(image.fillOrigin, 0, 3));
      q.style.fillClockwise = image.fillClockwise;
    }
    if (image.outlineWidth > 0 && image.outlineColor.a > 0) {
      // The width is given in canvas units: 2 on a canvas scaled by 1.5, under an object scaled by
      // 0.5, comes out as 1.5.
      q.style.outlineWidth = image.outlineWidth * canvasScale_ * scale;
      q.style.outlineColor = tint.Apply(image.outlineColor);
    }
    list_.ui.push_back(q);
  }

  // The camera's picture goes in here, between the quads drawn so far and the ones after.
  void DrawCameraView(const CameraView& view) {
    const Camera* camera = view.camera.get();
    const auto* rt = view.gameObject().GetComponent<RectTransform>();
    if (camera == nullptr || !camera->isActiveAndEnabled() || rt == nullptr)
      return;
    const ScreenRect r = rt->screenRect();
    const float w = std::fabs(r.size().x), h = std::fabs(r.size().y);
    // Skipping views under one unit also keeps the aspect ratio w / h below from dividing by zero.
    if (w < 1 || h < 1)
      return;
    const CameraView::Viewport v = CameraView::ViewportFor(r);
    const ViewportRect viewport{v.min.x, v.min.y, v.max.x - v.min.x, v.max.y - v.min.y};
    // The stored number is the count of quads so far: with 12 in the list, the pass belongs after
    // quad 11 and before the next one appended.
    list_.uiCameras.push_back(
        {PassForCameraIn(*camera, viewport, w / h), static_cast<int>(list_.ui.size())});
  }

  void DrawText(const Text& text, const Tint& tint, float scale) {
    const auto* rt = text.gameObject().GetComponent<RectTransform>();
    if (rt == nullptr)
      return;
    // An empty text is normally skipped, but the focused field's text goes on, so that an empty
    // field still shows where typing starts.
    const bool caret = focused_ != nullptr && focused_->textComponent == &text;
    if ((text.text.empty() && !caret) || text.color.a <= 0)
      return;
    const ScreenRect r = rt->screenRect();
    const Vec2 box{std::fabs(r.size().x), std::fabs(r.size().y)};
    // A mirrored rect can have min beyond max, so the lower corner is picked per axis to match the
    // absolute box size.
    const Vec2 boxMin{std::min(r.min.x, r.max.x), std::min(r.min.y, r.max.y)};
    TextStyle style;
    // The floor of 1 keeps a text under an object scaled to zero from asking for a font of size 0.
    style.fontSize = std::max(1.0f, text.fontSize * canvasScale_ * scale);
    style.alignH = AlignH(text.alignment);
    style.alignV = AlignV(text.alignment);
    style.lineSpacing = text.lineSpacing;
    style.wrap = text.wrap;
    const TextLayout layout = LayoutText(fonts_, text.text, style, box);
    const float rotation = RotationOf(text.gameObject());
    const Color color = tint.Apply(text.color);
    // At a font size of 50 bold adds 1.5, and the outline below adds another 4, so a bold outlined
    // glyph is grown by 5.5 underneath and 1.5 on top.
    const float bold = text.bold ? kBoldWidth * layout.fontSize : 0.0f;
    if (text.outlineColor.a > 0) {
      // The outline is the glyph grown by bold and outline, under the glyph grown by bold only.
      const Color outline = tint.Apply(text.outlineColor);
      AppendUiText(fonts_, layout, {outline, bold + kOutlineWidth * layout.fontSize, outline},
                   boxMin, list_.ui, rotation);
    }
    AppendUiText(fonts_, layout, {color, bold, color}, boxMin, list_.ui, rotation);
    if (caret)
      DrawCaret(layout, style, boxMin, color);
  }

  // Puts the bar after the last placed glyph, or where the alignment would start a line when there
  // is none. Layout positions count from the lower corner of the box with y upwards, so boxMin is
  // added at the end.
  void DrawCaret(const TextLayout& layout, const TextStyle& style, Vec2 boxMin, Color color) {
    if (std::fmod(realtime_, 1.0) >= 0.5)
      return;  // blinks: half a second on, half off
    const FontLineMetrics m = fonts_.LineMetrics(layout.fontSize);
    float x = 0, baseline = 0;
    if (!layout.glyphs.empty()) {
      const PlacedGlyph& last = layout.glyphs.back();
      x = last.pen.x + fonts_.Advance(last.glyph, layout.fontSize);
      baseline = last.pen.y;
    } else {
      x = style.alignH == TextAlignH::kLeft     ? 0
          : style.alignH == TextAlignH::kCenter ? layout.boxSize.x * 0.5f
                                                : layout.boxSize.x;
      // Descent is negative below the baseline, so this is the full line height. With ascent 20,
      // descent -5 and a box 65 high, the baseline lies at 45 for top, 5 for bottom and 25 for
      // middle.
      const float height = m.ascent - m.descent;
      baseline = style.alignV == TextAlignV::kTop ? layout.boxSize.y - m.ascent
                 : style.alignV == TextAlignV::kBottom
                     ? -m.descent
                     : (layout.boxSize.y - height) * 0.5f - m.descent;
    }
    UiQuad q;
    q.size = {std::max(2.0f, layout.fontSize * 0.07f), m.ascent - m.descent};
    // Centring one caret width past x leaves a gap of half a width after the glyph.
    q.center = boxMin + Vec2{x + q.size.x, baseline + (m.ascent + m.descent) * 0.5f};
    q.style.color = color;
    list_.ui.push_back(q);
  }

  DrawList& list_;
  FontAtlas& fonts_;
  double realtime_;
  const InputField* focused_ = nullptr;
  // The canvas being drawn; Walk compares against it to tell the tree's root from a nested canvas.
  const Canvas* canvas_ = nullptr;
  float canvasScale_ = 1;
};

}  // namespace

void AppendCanvases(DrawList& list, FontAtlas& fonts, double realtime) {
  std::vector<Canvas*> canvases = GameObject::FindObjectsOfType<Canvas>();
  std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
    return a->sortingOrder < b->sortingOrder;
  });
  CanvasBuilder builder(list, fonts, realtime);
  for (const Canvas* canvas : canvases) {
    if (canvas->isActiveAndEnabled())
      builder.Draw(*canvas);
  }
}

}  // namespace sg
