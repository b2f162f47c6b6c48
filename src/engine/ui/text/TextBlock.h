#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/text/Markup.h"

namespace engine {

class Font;

/// A shaped text, and its lines once it has been fitted to a box. It keeps its buffers from one text to the next.
class TextBlock {
public:
    static constexpr float kLineHeight = 1.2F;  // ems, as are the next two
    static constexpr float kBaseline = 0.93F;   // below the top of the line: centres the capitals
    static constexpr float kSpriteSize = 1.1F;

    /// Lengths are canvas units before shrinking.
    struct Glyph {
        Font* font;  // null for a sprite or a line feed
        uint32_t id;
        CharacterStyle style;
        float advance;
        Vec2 offset;
        bool blank;
        char breakAfter;
    };
    struct Line {
        size_t begin;
        size_t end;
        float width;
        float size;  // of its largest glyph
    };

    void Shape(std::string_view text, float size, bool japanese);
    /// Finds the largest scale at which the text fits. Asking the same again costs nothing.
    void Fit(Vec2 box, bool wrap, float smallestScale);
    /// At full size, wrapped at that width.
    Vec2 Measure(float width);

    std::vector<Glyph> glyphs;
    std::vector<Line> lines;
    float fontSize = 0;
    bool forJapanese = false;
    float scale = 1;
    Vec2 extent{0, 0};
    bool overflows = false;
    bool lacksGlyph = false;

private:
    struct FitRequest {
        Vec2 box{0, 0};
        bool wrap = false;
        float smallestScale = 0;
        bool operator==(const FitRequest&) const = default;
    };

    void BreakLines(float width, bool splitWords);
    void AddLine(size_t begin, size_t end);

    std::optional<FitRequest> fitted;
};

}  // namespace engine
