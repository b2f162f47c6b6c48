#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Sprite.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_buffer_t;
struct hb_font_t;

namespace engine {

/// Lengths are in ems.
struct ShapedGlyph {
    uint32_t id;
    /// The index of the first character that it stands for.
    uint32_t cluster;
    float advance;
    Vec2 offset;
};

/// A glyph as a signed distance in the alpha channel: 0.5 on the outline, 1 and 0 at kSpread inside and outside.
struct GlyphField {
    static constexpr float kSpread = 1.F / 6;  // ems
    Bitmap bitmap;
    /// The bitmap's bottom left corner from the pen, and its size, in ems.
    Vec2 corner{0, 0};
    Vec2 size{0, 0};
};

/// One of the game's three typefaces. Its file is opened at the first use, and stays open for the process.
class Font {
public:
    /// The first font that has the character, or the Latin one when none has.
    static Font& For(char32_t character, bool japanese);

    Font(int fontIndex, std::string_view relativePath, float extraWeight)
        : index(fontIndex), weight(extraWeight), file(relativePath) {}
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    bool Has(char32_t character);
    /// Valid until the next call.
    std::span<const ShapedGlyph> Shape(std::span<const uint32_t> characters);
    GlyphField Render(uint32_t glyph, int pixelsPerEm);

    const int index;
    /// Ems added round each stroke, so that the lighter faces match the bold Latin one.
    const float weight;

private:
    void Open();

    std::string_view file;
    hb_font_t* shaper = nullptr;
    hb_buffer_t* buffer = nullptr;
    FT_LibraryRec_* library = nullptr;
    FT_FaceRec_* face = nullptr;
    float emsPerUnit = 0;
    std::vector<ShapedGlyph> shaped;
};

}  // namespace engine
