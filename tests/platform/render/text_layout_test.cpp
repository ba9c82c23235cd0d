/*
 * Lays out text with the installed fonts and checks line breaks, alignment, fitting and the quads
 * that come out. LayoutText turns a string, a style and a box into glyphs grouped in lines, and
 * AppendUiText turns that layout into UI quads. Expected sizes are measured from the same fonts
 * instead of being written as pixel counts, so they follow the fonts' own metrics. The fixture's
 * tests share one atlas; the two tests that draw make their own.
 */
#include "platform/render/text_layout.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/render/font_atlas.h"
#include "platform/render/text_draw.h"

namespace sg {
namespace {

class TextLayoutTest : public testing::Test {
 protected:
  // Runs once for the whole suite, so the faces are loaded a single time. The order in which they
  // are added decides the fallback: face 0 is asked before face 1.
  static void SetUpTestSuite() {
    fonts_ = new FontAtlas();
    fonts_->AddDefaultFaces();
  }
  static void TearDownTestSuite() {
    delete fonts_;
    fonts_ = nullptr;
  }
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so a missing font gives this
    // message instead of a string of wrong widths.
    ASSERT_EQ(fonts_->faceCount(), 2) << "DejaVu Sans and WenQuanYi Micro Hei must be installed";
  }

  // The tall default height leaves the width alone to decide whether the text fits.
  static TextLayout Layout(const std::string& text, float width, float height = 1000,
                           TextStyle style = {}) {
    return LayoutText(*fonts_, text, style, {width, height});
  }
  // The default size has to match the default fontSize of TextStyle, because the wrapping tests
  // measure their boxes here and then lay out with an unchanged style.
  static float Width(const std::string& text, float size = 24) {
    return MeasureText(*fonts_, text, size).x;
  }
  // The text of one line of a layout, as UTF-32.
  static std::u32string LineText(const TextLayout& layout, int line) {
    std::u32string out;
    const TextLine& l = layout.lines[line];
    // A line is a range of the layout's glyph array. Trailing spaces are part of it, but the
    // newline that ended the line is not.
    for (int i = l.firstGlyph; i < l.firstGlyph + l.glyphCount; ++i) {
      out += layout.glyphs[i].codepoint;
    }
    return out;
  }

  static FontAtlas* fonts_;
};

FontAtlas* TextLayoutTest::fonts_ = nullptr;

TEST_F(TextLayoutTest, EachCodePointTakesTheFirstFontThatHasIt) {
  const TextLayout layout = Layout("Aя载入中", 0);
  ASSERT_EQ(layout.glyphs.size(), 5u);
  const int expectedFace[] = {0, 0, 1, 1, 1};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(layout.glyphs[i].glyph.face, expectedFace[i]) << "glyph " << i;
    // Glyph 0 is a font's own missing-character box, so the right face alone would not prove that
    // the character was found.
    EXPECT_NE(layout.glyphs[i].glyph.glyph, 0) << "glyph " << i << " fell back to the box";
  }
}

TEST_F(TextLayoutTest, WrapsAtSpacesAndKeepsTrailingSpacesOutOfTheWidth) {
  // The spare unit lets "one two" fit without rounding trouble. The space after it stays in the
  // first line as a glyph but is not counted in that line's width.
  const float box = Width("one two") + 1;
  const TextLayout layout = Layout("one two three", box);
  ASSERT_EQ(layout.lines.size(), 2u);
  EXPECT_EQ(LineText(layout, 0), U"one two ");
  EXPECT_EQ(LineText(layout, 1), U"three");
  EXPECT_NEAR(layout.lines[0].width, Width("one two"), 0.01f);
  EXPECT_TRUE(layout.fits);
}

TEST_F(TextLayoutTest, BreaksInsideAWordWiderThanTheBox) {
  // Half a unit of slack admits five letters and not a sixth. With no space to break at, the line
  // has to end between letters.
  const float box = Width("abcde") + 0.5f;
  const TextLayout layout = Layout("abcdefghij", box);
  ASSERT_EQ(layout.lines.size(), 2u);
  EXPECT_EQ(LineText(layout, 0), U"abcde");
  EXPECT_EQ(LineText(layout, 1), U"fghij");
}

TEST_F(TextLayoutTest, BreaksBetweenChineseCharactersButNotBeforeClosingPunctuation) {
  const float box = Width("载入中") + 0.5f;
  const TextLayout plain = Layout("载入中载入中", box);
  ASSERT_EQ(plain.lines.size(), 2u);
  EXPECT_EQ(LineText(plain, 0), U"载入中");

  // The full stop would start the second line; it takes the last character with it instead.
  const TextLayout punctuated = Layout("载入中。", box);
  ASSERT_EQ(punctuated.lines.size(), 2u);
  EXPECT_EQ(LineText(punctuated, 0), U"载入");
  EXPECT_EQ(LineText(punctuated, 1), U"中。");
}

TEST_F(TextLayoutTest, NewlinesAlwaysBreakAndNoWrapKeepsLongLines) {
  TextStyle style;
  // With wrapping off only the newlines break, and the last one opens an empty third line. The
  // width of 10 is still compared with the lines, which is why the layout reports that it does not
  // fit.
  style.wrap = false;
  const TextLayout layout = Layout("first line is long\nsecond\n", 10, 1000, style);
  ASSERT_EQ(layout.lines.size(), 3u);
  EXPECT_EQ(LineText(layout, 0), U"first line is long");
  EXPECT_EQ(LineText(layout, 1), U"second");
  EXPECT_EQ(layout.lines[2].glyphCount, 0);
  EXPECT_FALSE(layout.fits);
}

TEST_F(TextLayoutTest, AlignmentPlacesTheBlockInTheBox) {
  const Vec2 box{300, 200};
  const float size = 24;
  const FontLineMetrics m = fonts_->LineMetrics(size);
  const float lineWidth = Width("Hi 你好", size);
  // Descent is negative and y grows upwards, so a line is ascent minus descent high. With an
  // ascent of 22 and a descent of -6 the block is 28 high, and in a box of 200 the baseline lies
  // at 178 for top, 92 for middle and 6 for bottom.
  const float blockHeight = m.ascent - m.descent;
  struct Case {
    TextAlignH h;
    TextAlignV v;
    float x, baseline;
  } cases[] = {
      {TextAlignH::kLeft, TextAlignV::kTop, 0, box.y - m.ascent},
      {TextAlignH::kCenter, TextAlignV::kMiddle, (box.x - lineWidth) / 2,
       (box.y + blockHeight) / 2 - m.ascent},
      {TextAlignH::kRight, TextAlignV::kBottom, box.x - lineWidth, -m.descent},
      {TextAlignH::kRight, TextAlignV::kTop, box.x - lineWidth, box.y - m.ascent},
  };
  for (const Case& c : cases) {
    TextStyle style;
    style.fontSize = size;
    style.alignH = c.h;
    style.alignV = c.v;
    const TextLayout layout = Layout("Hi 你好", box.x, box.y, style);
    ASSERT_EQ(layout.lines.size(), 1u);
    EXPECT_NEAR(layout.glyphs[0].pen.x, c.x, 0.01f)
        << "h " << static_cast<int>(c.h) << " v " << static_cast<int>(c.v);
    EXPECT_NEAR(layout.lines[0].baseline, c.baseline, 0.01f)
        << "h " << static_cast<int>(c.h) << " v " << static_cast<int>(c.v);
  }
}

TEST_F(TextLayoutTest, LineSpacingScalesTheDistanceBetweenBaselines) {
  TextStyle style;
  style.fontSize = 20;
  style.lineSpacing = 1.5f;
  const TextLayout layout = Layout("a\nb\nc", 100, 300, style);
  ASSERT_EQ(layout.lines.size(), 3u);
  const float step = fonts_->LineMetrics(20).lineHeight * 1.5f;
  EXPECT_NEAR(layout.lines[0].baseline - layout.lines[1].baseline, step, 0.01f);
  EXPECT_NEAR(layout.lines[1].baseline - layout.lines[2].baseline, step, 0.01f);
  const FontLineMetrics m = fonts_->LineMetrics(20);
  // Spacing stretches only the gaps between baselines: three lines make two steps plus one plain
  // line height, not three steps.
  EXPECT_NEAR(layout.contentSize.y, m.ascent - m.descent + 2 * step, 0.01f);
}

TEST_F(TextLayoutTest, BestFitPicksTheLargestSizeThatFits) {
  TextStyle style;
  style.bestFit = true;
  style.minFontSize = 8;
  style.maxFontSize = 60;
  const std::string text = "A longer label that has to shrink 才能放进按钮";
  const Vec2 box{220, 60};
  const TextLayout fitted = LayoutText(*fonts_, text, style, box);
  EXPECT_TRUE(fitted.fits);
  EXPECT_LT(fitted.fontSize, 60);
  EXPECT_GT(fitted.fontSize, 8);

  TextStyle larger;
  // One size up must fail in the same box, which shows that the fitted size is the largest and not
  // merely one that fits.
  larger.fontSize = fitted.fontSize + 1;
  EXPECT_FALSE(LayoutText(*fonts_, text, larger, box).fits);

  EXPECT_EQ(LayoutText(*fonts_, "OK", style, box).fontSize, 60) << "short text keeps the maximum";
  // When even the minimum is too large, the layout keeps the minimum size and reports the overflow
  // through fits.
  const TextLayout tooLong = LayoutText(*fonts_, text + text + text, style, {40, 10});
  EXPECT_EQ(tooLong.fontSize, 8);
  EXPECT_FALSE(tooLong.fits);
}

TEST_F(TextLayoutTest, GlyphQuadsSitOnThePenInsideTheLineBox) {
  // A fresh atlas has no glyphs drawn by other tests, so the dirty rectangle checked below can
  // only come from this one.
  FontAtlas atlas;
  atlas.AddDefaultFaces();
  TextStyle style;
  style.fontSize = 32;
  const TextLayout layout = LayoutText(atlas, "H 中", style, {400, 100});
  std::vector<UiQuad> quads;
  AppendUiText(atlas, layout, {}, {10, 20}, quads);
  ASSERT_EQ(quads.size(), 2u) << "the space draws nothing";
  EXPECT_FALSE(atlas.TakeDirtyRect().empty()) << "drawing rasterized the glyphs";
  const FontLineMetrics m = atlas.LineMetrics(32);
  const int glyphIndex[] = {0, 2};
  for (int i = 0; i < 2; ++i) {
    const PlacedGlyph& g = layout.glyphs[glyphIndex[i]];
    const UiQuad& q = quads[i];
    EXPECT_EQ(q.style.shape, QuadShape::kGlyph);
    // The quad includes the distance-field padding around the outline.
    const float pad = FontAtlas::kSdfPadding * 32 / FontAtlas::kBaseSize + 1;
    const float advance = atlas.Advance(g.glyph, 32);
    EXPECT_GE(q.center.x - q.size.x / 2, 10 + g.pen.x - pad);
    EXPECT_LE(q.center.x + q.size.x / 2, 10 + g.pen.x + advance + pad);
    EXPECT_LE(q.center.y + q.size.y / 2, 20 + g.pen.y + m.ascent + pad);
    EXPECT_GE(q.center.y - q.size.y / 2, 20 + g.pen.y + m.descent - pad);
  }
}

// Does not use the fixture, so it needs no installed fonts. The space still takes up a glyph in
// the layout but gets no box, hence four glyphs and three quads.
TEST(TextWithoutFonts, MeasuresAndDrawsHollowBoxes) {
  FontAtlas atlas;
  EXPECT_FALSE(atlas.AddFace("/nonexistent/font.ttf"));
  ASSERT_EQ(atlas.faceCount(), 0);
  TextStyle style;
  style.fontSize = 20;
  const TextLayout layout = LayoutText(atlas, "ab 载", style, {500, 50});
  ASSERT_EQ(layout.glyphs.size(), 4u);
  EXPECT_GT(layout.contentSize.x, 0);
  std::vector<UiQuad> quads;
  AppendUiText(atlas, layout, {}, {0, 0}, quads);
  ASSERT_EQ(quads.size(), 3u);
  for (const UiQuad& q : quads) {
    EXPECT_EQ(q.style.shape, QuadShape::kRect);
    EXPECT_EQ(q.style.color.a, 0);
    EXPECT_GT(q.style.outlineWidth, 0);
  }
}

}  // namespace
}  // namespace sg
