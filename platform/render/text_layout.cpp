/*
 * Places text in a box: bytes are decoded to code points, split into paragraphs at line feeds,
 * broken into lines and then given pens by alignment. Items hold the measured glyphs, and
 * paragraphs and lines are index ranges into them, so breaking moves no glyph data. Advances and
 * kerning depend on the font size, which is why best fit repeats the whole layout for each size it
 * tries.
 */
#include "platform/render/text_layout.h"

#include <algorithm>
#include <cmath>

#include "platform/render/utf8.h"

namespace sg {

namespace {

// Pixels of slack for rounding in summed advances. Wrapping and the fit test share it, so a line
// filled up to the wrap limit still counts as fitting.
constexpr float kFitTolerance = 0.01f;

// The no-break space is left out, so it neither permits a break nor gets trimmed.
bool IsBreakingSpace(char32_t c) {
  return c == ' ' || c == '\t' || c == 0x3000;
}

// Scripts written without spaces: a line may break between any two of their characters.
bool IsIdeographic(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
         (c >= 0x20000 && c <= 0x2FFFF);
}

// Closing punctuation stays on the line of the character before it.
bool IsNoLineStart(char32_t c) {
  switch (c) {
    case ',':
    case '.':
    case '!':
    case '?':
    case ':':
    case ';':
    case ')':
    case ']':
    case 0xFF0C:
    case 0x3002:
    case 0x3001:
    case 0xFF01:
    case 0xFF1F:
    case 0xFF1A:
    case 0xFF1B:
    case 0xFF09:
    case 0x300B:
    case 0x300D:
    case 0x300F:
    case 0x3011:
    case 0x2026:
      return true;
    default:
      return false;
  }
}

// Tells whether a new line may start at `right`. The punctuation rule comes first and wins even
// after a space.
bool CanBreakBetween(char32_t left, char32_t right) {
  if (IsNoLineStart(right))
    return false;
  // In a run of spaces the break comes after the last one, so "a  b" can break just before the b.
  if (IsBreakingSpace(left))
    return !IsBreakingSpace(right);
  return IsIdeographic(left) || IsIdeographic(right);
}

struct Item {
  char32_t codepoint;
  FontGlyphRef glyph;
  float advance;
  float kernBefore;  // against the previous item, dropped when the item starts a line
};

// Half-open: `end` is one past the last item, and equal ends mean an empty line.
struct Range {
  int begin, end;
};

// Kerning of the first item is ignored, since nothing stands before it on the line.
float RangeWidth(const std::vector<Item>& items, int begin, int end, bool trimTrailingSpaces) {
  if (trimTrailingSpaces) {
    while (end > begin && IsBreakingSpace(items[end - 1].codepoint))
      --end;
  }
  float x = 0;
  for (int i = begin; i < end; ++i)
    x += (i > begin ? items[i].kernBefore : 0) + items[i].advance;
  return x;
}

// Greedy line filling over one paragraph's items [begin, end).
void BreakParagraph(const std::vector<Item>& items, int begin, int end, float maxWidth,
                    std::vector<Range>& lines) {
  int lineBegin = begin;
  int lastBreak = -1;
  float x = 0;
  for (int i = begin; i < end; ++i) {
    const float w = (i > lineBegin ? items[i].kernBefore : 0) + items[i].advance;
    // A space doesn't start a new line by overflowing; it hangs past the edge and is trimmed from
    // the width later. The first item is accepted however wide it is, so every line makes
    // progress.
    if (i > lineBegin && !IsBreakingSpace(items[i].codepoint) && x + w > maxWidth) {
      int next = lastBreak > lineBegin ? lastBreak : i;
      // With no earlier break, closing punctuation takes the character before it along: "abc," in
      // room for three becomes "ab" and "c,".
      if (next == i && IsNoLineStart(items[i].codepoint) && i - 1 > lineBegin)
        next = i - 1;
      lines.push_back({lineBegin, next});
      lineBegin = next;
      lastBreak = -1;
      // The items carried over may hold break points of their own, which the reset just forgot.
      for (int j = lineBegin; j < i; ++j) {
        if (CanBreakBetween(items[j].codepoint, items[j + 1].codepoint))
          lastBreak = j + 1;
      }
      x = RangeWidth(items, lineBegin, i + 1, false);
      if (x > maxWidth && i > lineBegin) {
        // The carried word alone is too wide: break it before the current character.
        lines.push_back({lineBegin, i});
        lineBegin = i;
        lastBreak = -1;
        x = items[i].advance;
      }
    } else {
      x += w;
    }
    // The item at `end` belongs to the next paragraph or doesn't exist, so it must not be looked
    // at.
    if (i + 1 < end && CanBreakBetween(items[i].codepoint, items[i + 1].codepoint)) {
      lastBreak = i + 1;
    }
  }
  // An empty paragraph gets here without entering the loop and yields one empty line, which keeps
  // blank lines in the text.
  lines.push_back({lineBegin, end});
}

TextLayout LayoutAtSize(const FontAtlas& fonts, const std::vector<char32_t>& text,
                        const TextStyle& style, Vec2 boxSize, float fontSize) {
  TextLayout layout;
  layout.fontSize = fontSize;
  layout.boxSize = boxSize;
  if (text.empty())
    return layout;

  std::vector<Item> items;
  std::vector<Range> paragraphs;
  items.reserve(text.size());
  int paragraphBegin = 0;
  for (const char32_t c : text) {
    if (c == '\r')
      continue;
    if (c == '\n') {
      paragraphs.push_back({paragraphBegin, static_cast<int>(items.size())});
      paragraphBegin = static_cast<int>(items.size());
      continue;
    }
    const FontGlyphRef g = fonts.Resolve(c);
    // No kerning across a line feed: the previous item belongs to another paragraph.
    const float kern = items.empty() || paragraphBegin == static_cast<int>(items.size())
                           ? 0
                           : fonts.Kerning(items.back().glyph, g, fontSize);
    items.push_back({c, g, fonts.Advance(g, fontSize), kern});
  }
  // The last paragraph has no line feed to close it, so "a\n" gives two ranges, the second empty.
  paragraphs.push_back({paragraphBegin, static_cast<int>(items.size())});

  const bool wrap = style.wrap && boxSize.x > 0;
  std::vector<Range> lines;
  for (const Range& p : paragraphs) {
    if (wrap) {
      BreakParagraph(items, p.begin, p.end, boxSize.x + kFitTolerance, lines);
    } else {
      lines.push_back(p);
    }
  }

  const FontLineMetrics m = fonts.LineMetrics(fontSize);
  const float step = m.lineHeight * style.lineSpacing;
  const float contentHeight = m.ascent - m.descent + step * (static_cast<float>(lines.size()) - 1);
  float blockTop = boxSize.y;
  // A box 100 high with content of 60 puts the top at 80, leaving 20 above and below.
  if (style.alignV == TextAlignV::kMiddle)
    blockTop = (boxSize.y + contentHeight) * 0.5f;
  if (style.alignV == TextAlignV::kBottom)
    blockTop = contentHeight;

  float widest = 0;
  layout.glyphs.reserve(items.size());
  for (size_t l = 0; l < lines.size(); ++l) {
    const Range r = lines[l];
    TextLine line;
    line.firstGlyph = static_cast<int>(layout.glyphs.size());
    line.width = RangeWidth(items, r.begin, r.end, true);
    line.baseline = blockTop - m.ascent - step * static_cast<float>(l);
    widest = std::max(widest, line.width);
    float x = 0;
    if (style.alignH == TextAlignH::kCenter)
      x = (boxSize.x - line.width) * 0.5f;
    if (style.alignH == TextAlignH::kRight)
      x = boxSize.x - line.width;
    // Trailing spaces get pens too, though the alignment above used the width without them.
    for (int i = r.begin; i < r.end; ++i) {
      if (i > r.begin)
        x += items[i].kernBefore;
      layout.glyphs.push_back(
          {items[i].codepoint, items[i].glyph, {x, line.baseline}, static_cast<int>(l)});
      x += items[i].advance;
    }
    line.glyphCount = static_cast<int>(layout.glyphs.size()) - line.firstGlyph;
    layout.lines.push_back(line);
  }
  layout.contentSize = {widest, contentHeight};
  layout.fits = widest <= boxSize.x + kFitTolerance && contentHeight <= boxSize.y + kFitTolerance;
  return layout;
}

}  // namespace

TextLayout LayoutText(const FontAtlas& fonts, std::string_view utf8, const TextStyle& style,
                      Vec2 boxSize) {
  const std::vector<char32_t> text = DecodeUtf8(utf8);
  if (!style.bestFit)
    return LayoutAtSize(fonts, text, style, boxSize, style.fontSize);

  // Fitting only gets easier as the size shrinks, so a binary search over whole sizes finds the
  // largest one that fits.
  int lo = static_cast<int>(std::ceil(std::max(1.0f, style.minFontSize)));
  // Rounding can cross the limits: 10.5 to 10.8 gives 11 and 10, and `hi` is raised to 11.
  int hi = std::max(lo, static_cast<int>(std::floor(style.maxFontSize)));
  TextLayout best = LayoutAtSize(fonts, text, style, boxSize, static_cast<float>(lo));
  if (!best.fits)
    return best;
  while (lo < hi) {
    // Rounding up is needed for the loop to end: with 10 and 11 a middle of 10 that fits would
    // leave `lo` where it is.
    const int mid = (lo + hi + 1) / 2;
    TextLayout candidate = LayoutAtSize(fonts, text, style, boxSize, static_cast<float>(mid));
    if (candidate.fits) {
      lo = mid;
      best = std::move(candidate);
    } else {
      hi = mid - 1;
    }
  }
  return best;
}

// The zero box does no harm, as the content size is computed from the lines without it.
Vec2 MeasureText(const FontAtlas& fonts, std::string_view utf8, float fontSize, float lineSpacing) {
  TextStyle style;
  style.fontSize = fontSize;
  style.lineSpacing = lineSpacing;
  style.wrap = false;
  return LayoutText(fonts, utf8, style, {0, 0}).contentSize;
}

}  // namespace sg
