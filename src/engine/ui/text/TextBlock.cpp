/*
 * Lays out a text in two stages. Shape turns the markup into glyphs with advances at full size and
 * notes where a line may end; Fit or Measure then groups those glyphs into lines. Lines hold
 * indices into the glyphs, so after Shape one of the two must run before the lines are read. Fit
 * leaves the glyphs at full size and puts the shrinking into one scale.
 */
#include "engine/ui/text/TextBlock.h"

#include <linebreak.h>

#include <algorithm>

#include "engine/ui/text/Font.h"

namespace engine {
namespace {

constexpr float kSlack = 0.5F;  // units that a text may exceed its box by, so a fitted box always holds it
constexpr float kShrinkStep = 0.04F;
constexpr float kUnlimited = 1e9F;

bool IsKana(uint32_t c) { return c >= 0x3041 && c <= 0x30FA; }
bool IsHangul(uint32_t c) { return c >= 0xAC00 && c <= 0xD7A3; }
bool IsBlank(uint32_t c) { return c == ' ' || c == '\n' || c == 0x3000; }
/// The shaper makes these from the ordinary space, or hides them.
bool NeedsNoGlyph(uint32_t c) { return c == 0xA0 || c == 0xAD || c == 0x202F || (c >= 0x2000 && c <= 0x200D); }

/// Working memory that all texts share.
struct Scratch {
    // The line breaking library needs its tables set up before the first call.
    Scratch() { init_linebreak(); }
    Markup markup;
    std::vector<char> breaks;
};

// Entry i tells whether a line may end after character i.
void FindBreaks(const std::vector<uint32_t>& text, std::vector<char>& breaks) {
    breaks.resize(text.size());
    set_linebreaks_utf32(text.data(), text.size(), nullptr, breaks.data());
    // Korean is broken at spaces, not between syllables.
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (!IsBlank(text[i]) && (IsHangul(text[i]) || IsHangul(text[i + 1]))) breaks[i] = LINEBREAK_NOBREAK;
    }
}

}  // namespace

void TextBlock::Shape(std::string_view text, float size, bool japanese) {
    static Scratch scratch;
    scratch.markup.Parse(text, size);
    const auto& characters = scratch.markup.characters;
    const auto& styles = scratch.markup.styles;
    fontSize = size;
    // Keeps the caller's choice; the local flag may be widened below.
    forJapanese = japanese;
    lacksGlyph = false;
    fitted.reset();
    glyphs.clear();
    if (characters.empty()) return;
    glyphs.reserve(std::max<size_t>(characters.size(), 8));  // a counter may gain digits without allocating
    FindBreaks(characters, scratch.breaks);

    // One kana marks the whole text as Japanese, so that its Chinese characters come from the
    // Japanese face too.
    japanese = japanese || std::ranges::any_of(characters, IsKana);
    const auto fontAt = [&](size_t i) -> Font* {
        if (styles[i].sprite || characters[i] == '\n') return nullptr;
        // Asking for a space keeps such a character from switching to another font and cutting the
        // run in two.
        return &Font::For(NeedsNoGlyph(characters[i]) ? ' ' : characters[i], japanese);
    };
    // Each turn takes the longest run in one font, as shaping works on one font at a time. Sprites
    // and line feeds stand alone.
    for (size_t begin = 0, end = 1; begin < characters.size(); begin = end++) {
        Font* font = fontAt(begin);
        if (!font) {
            const bool feed = !styles[begin].sprite;
            glyphs.push_back({nullptr, 0, styles[begin], feed ? 0 : kSpriteSize * styles[begin].size, Vec2{0, 0}, feed,
                              char(feed ? LINEBREAK_MUSTBREAK : LINEBREAK_NOBREAK)});
            continue;
        }
        while (end < characters.size() && fontAt(end) == font) ++end;
        const auto run = font->Shape(std::span(characters).subspan(begin, end - begin));
        for (size_t i = 0; i < run.size(); ++i) {
            const size_t first = begin + run[i].cluster;
            const size_t next = i + 1 < run.size() ? begin + run[i + 1].cluster : end;
            // A glyph may cover several characters, or share one with others. A ligature of
            // characters 3 and 4, followed by cluster 5, takes the break after 4; where the next
            // glyph has the same cluster, no break may come between.
            const bool mayBreak = next > first && scratch.breaks[next - 1] == LINEBREAK_ALLOWBREAK;
            const CharacterStyle& style = styles[first];
            glyphs.push_back({font, run[i].id, style, run[i].advance * style.size, run[i].offset * style.size,
                              IsBlank(characters[first]), char(mayBreak ? LINEBREAK_ALLOWBREAK : LINEBREAK_NOBREAK)});
            lacksGlyph |= run[i].id == 0;
        }
    }
}

void TextBlock::AddLine(size_t begin, size_t end) {
    while (end > begin && glyphs[end - 1].blank) --end;
    // A line without visible glyphs takes the text's size, so blank lines keep their height.
    Line line{begin, end, 0, begin == end ? fontSize : 0};
    for (size_t i = begin; i < end; ++i) {
        line.width += glyphs[i].advance;
        line.size = std::max(line.size, glyphs[i].style.size);
    }
    lines.push_back(line);
    extent = {std::max(extent.x, line.width), extent.y + line.size * kLineHeight};
}

void TextBlock::BreakLines(float width, bool splitWords) {
    lines.clear();
    extent = {0, 0};
    size_t begin = 0;
    size_t lastBreak = 0;
    float pen = 0;
    for (size_t i = 0; i < glyphs.size();) {
        const Glyph& glyph = glyphs[i];
        // Blanks may hang over the edge, as AddLine trims them. A line takes at least one glyph
        // even if that is too wide, or the loop would never advance.
        const bool tooLong = !glyph.blank && i > begin && pen + glyph.advance > width;
        if (tooLong && (lastBreak > begin || splitWords)) {
            // Goes back to the last break and measures the rest again. With a width of 100 and
            // advances of 30, "ab cd" overflows at c (120), returns to index 3, and ends the first
            // line after b.
            if (lastBreak > begin) i = lastBreak;
        } else {
            pen += glyph.advance;
            ++i;
            if (glyph.breakAfter == LINEBREAK_ALLOWBREAK) lastBreak = i;
            if (glyph.breakAfter != LINEBREAK_MUSTBREAK) continue;
        }
        AddLine(std::exchange(begin, i), i);
        pen = 0;
    }
    if (begin < glyphs.size()) AddLine(begin, glyphs.size());
}

void TextBlock::Fit(Vec2 box, bool wrap, float smallestScale) {
    const FitRequest request{box, wrap, smallestScale};
    if (fitted == request) return;
    fitted = request;
    box += kSlack;
    const auto largestScale = [&] {
        // The leading above the first line and below the last may stick out.
        const float height = extent.y - (kLineHeight - 1) * fontSize;
        return std::min({1.F, extent.x > 0 ? box.x / extent.x : 1, height > 0 ? box.y / height : 1});
    };

    if (!wrap) {
        BreakLines(kUnlimited, false);
        scale = std::max(largestScale(), smallestScale);
    } else {
        // A word is only split once shrinking has failed.
        for (scale = 1;; scale = std::max(scale - kShrinkStep, smallestScale)) {
            // The lower bound of one step ends the loop even when the smallest scale is 0, before
            // the division below could meet a zero.
            const bool last = scale <= std::max(smallestScale, kShrinkStep);
            // Advances stay at full size, so the box grows instead: 100 units at a scale of 0.8
            // hold 125. Lines may break differently at each scale, hence the search in steps.
            BreakLines(box.x / scale, last);
            if (last || largestScale() >= scale) break;
        }
    }
    overflows = largestScale() < scale - 1e-4F;
}

Vec2 TextBlock::Measure(float width) {
    // The lines are about to be replaced, so the next Fit must not take its old answer as still
    // valid.
    fitted.reset();
    BreakLines(width + kSlack, false);
    return {extent.x, std::max(extent.y, fontSize * kLineHeight)};
}

}  // namespace engine
