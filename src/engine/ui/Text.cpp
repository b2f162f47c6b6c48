/*
 * Holds a string, given directly or through a translation key, and paints it glyph by glyph.
 * Storing a new string only marks the text; shaping waits until something measures or paints it,
 * and fitting to the rectangle follows from the shaped block. Painting lays shadow, outline and
 * ink over one another from back to front.
 */
#include "engine/ui/Text.h"

#include <fmt/format.h>

#include "engine/core/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/paint/Brush.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/TextBlock.h"

namespace engine {
namespace {

constexpr float kWidestOutline = 0.14F;
constexpr float kCapitalHeight = 0.7F;  // ems

/// Calls visit(glyph, pen, size) for everything that is seen; the pen is on the baseline.
template <class Visit>
void ForEachGlyph(const TextBlock& block, const Bounds2& box, Vec2 alignment, Visit visit) {
    // In a box 100 high, a text 40 high starts 30 below the top at alignment 0.5, and at the top
    // itself at 1.
    float top = box.max.y - (box.Size().y - block.extent.y * block.scale) * (1 - alignment.y);
    for (const TextBlock::Line& line : block.lines) {
        // Each line is aligned by its own width, so a short line is centred by itself.
        Vec2 pen{box.min.x + (box.Size().x - line.width * block.scale) * alignment.x,
                 top - line.size * block.scale * TextBlock::kBaseline};
        for (size_t i = line.begin; i < line.end; ++i) {
            const TextBlock::Glyph& glyph = block.glyphs[i];
            if (!glyph.blank) visit(glyph, pen + glyph.offset * block.scale, glyph.style.size * block.scale);
            // Blank glyphs are not visited but still move the pen.
            pen.x += glyph.advance * block.scale;
        }
        top -= line.size * block.scale * TextBlock::kLineHeight;
    }
}

}  // namespace

// Both are defined here, where TextBlock is a complete type, as destroying the block requires.
Text::Text() = default;
Text::~Text() = default;

void Text::SetText(std::string_view value) {
    // Without a key, the language subscription stays but does nothing, so a later change of
    // language leaves this text alone.
    key.clear();
    Store(value);
}

void Text::SetKey(std::string_view translationKey, std::string_view frame) {
    key = translationKey;
    keyFrame = frame;
    // Subscribes at the first key only. Later keys are picked up because the handler reads the
    // members when it runs.
    if (!std::exchange(followsLanguage, true)) {
        Use<Localization>().OnLanguageChanged.Subscribe(this, [this] {
            if (!key.empty()) StoreTranslation();
        });
    }
    StoreTranslation();
}

void Text::StoreTranslation() {
    const std::string_view translation = key.empty() ? std::string_view() : Translate(key);
    if (keyFrame == "{0}") {
        Store(translation);  // without allocating
    } else {
        Store(Substitute(keyFrame, {translation}));
    }
}

void Text::FormatWith(fmt::string_view format, fmt::format_args args) {
    fmt::memory_buffer buffer;
    fmt::vformat_to(std::back_inserter(buffer), format, args);
    SetText({buffer.data(), buffer.size()});
}

void Text::Store(std::string_view value) {
    if (content == value) return;
    content = value;
    reshape = true;
    // Without a fitter the rectangle does not depend on the text, so no layout is needed.
    if (Running() && Rect().parts.fitter) Use<Canvases>().MarkLayoutDirty(Rect());
}

TextBlock& Text::Shaped() const {
    if (!block) block = std::make_unique<TextBlock>();
    const bool japanese = std::string_view(language.empty() ? Use<Localization>().Language() : language) == "ja";
    // The exchange stands first so that the mark is cleared even when the font size or language
    // would force shaping anyway.
    if (std::exchange(reshape, false) || block->fontSize != fontSize || block->forJapanese != japanese) {
        block->Shape(content, fontSize, japanese);
    }
    return *block;
}

const TextBlock& Text::Fitted() const {
    // Fitted again at each call, since the rectangle, wrapping or shrink limit may have changed
    // without any notice to the text.
    Shaped().Fit(Rect().Size(), wrap, shrinkLimit);
    return *block;
}

bool Text::Overflows() const { return Fitted().overflows; }
bool Text::LacksGlyph() const { return Shaped().lacksGlyph; }
float Text::FittedFontSize() const { return fontSize * Fitted().scale; }
int Text::LineCount() const { return int(Fitted().lines.size()); }
// Without wrapping, the width given is ignored and the limit is too large to matter.
Vec2 Text::PreferredSize(float widest) const { return Shaped().Measure(wrap ? widest : 1e9F); }

void Text::Paint(Brush& brush) const {
    if (content.empty() || color.a <= 0) return;
    const TextBlock& text = Fitted();
    const Bounds2 box = Rect().LocalBounds();
    const float outline = std::min(outlineWidth, kWidestOutline);

    // Whole layers, so that no outline covers the neighbouring letter.
    const auto paintLayer = [&](Color layer, Vec2 offset) {
        ForEachGlyph(text, box, alignment, [&](const TextBlock::Glyph& glyph, Vec2 pen, float size) {
            // Sprites have no font and so get neither shadow nor outline.
            if (!glyph.font) return;
            // The offset is in ems: 0.05 at size 40 moves the layer by 2. The layer's alpha is
            // multiplied by the text's, so everything fades together.
            brush.Glyph(*glyph.font, glyph.id, pen + offset * size, size, outline, layer.WithAlpha(layer.a * color.a));
        });
    };
    if (shadowColor.a > 0) paintLayer(shadowColor, shadowOffset);
    if (outline > 0) paintLayer(outlineColor, {0, 0});

    ForEachGlyph(text, box, alignment, [&](const TextBlock::Glyph& glyph, Vec2 pen, float size) {
        if (glyph.style.sprite) {
            const float side = size * TextBlock::kSpriteSize;
            // Centres the sprite on the height of a capital. At size 100 that is 70, so a side of
            // 120 would start 25 below the baseline.
            const Vec2 corner = pen + Vec2{0, (size * kCapitalHeight - side) / 2};
            brush.Picture(*glyph.style.sprite, {corner, corner + side}, kWhite.WithAlpha(color.a), true);
            return;
        }
        // A glyph's own colour replaces the text's, but still fades with the text's alpha.
        const Color ink = glyph.style.color ? glyph.style.color->WithAlpha(glyph.style.color->a * color.a) : color;
        // Taken before the glyph is added, so that the shading starts at this glyph and not at
        // earlier ones.
        const Brush::Mark start = brush.Here();
        brush.Glyph(*glyph.font, glyph.id, pen, size, 0, ink);
        if (gradient != kWhite) brush.Shade(start, {pen, pen + size * kCapitalHeight}, gradient, false);
    });
}

}  // namespace engine
