/*
 * Chooses a typeface for a character, turns runs of characters into placed glyphs with HarfBuzz,
 * and draws single glyphs with FreeType as distance fields. The two libraries open the same file
 * separately, each when first needed, so the glyph ids that Shape returns are the ones Render
 * expects. Results are divided by the font's units or the pixel size, which leaves them in ems.
 */
#include "engine/ui/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <array>

#include "engine/core/Engine.h"
#include "engine/ui/text/DistanceField.h"

namespace engine {
namespace {

/// A copy among the assets wins over the system's.
std::filesystem::path Locate(const std::filesystem::path& relative) {
    // The system's subfolder is dropped here: play/Play-Bold.ttf is looked for as
    // fonts/Play-Bold.ttf.
    const auto bundled = Engine::Current().setup.assetFolder / "fonts" / relative.filename();
    std::error_code ignored;
    return std::filesystem::exists(bundled, ignored) ? bundled : "/usr/share/fonts/truetype" / relative;
}

}  // namespace

Font& Font::For(char32_t character, bool japanese) {
    static Font latin(0, "play/Play-Bold.ttf", 0);
    static Font kanji(1, "motoya-l-cedar/MTLc3m.ttf", 0.009F);
    static Font hanzi(2, "wqy/wqy-microhei.ttc", 0.008F);
    // Chinese and Japanese share many code points but draw them differently, so the flag decides
    // which face is asked first. A face is opened only once those before it lack the character.
    for (Font* font : {&latin, japanese ? &kanji : &hanzi, japanese ? &hanzi : &kanji}) {
        if (font->Has(character)) return *font;
    }
    return latin;
}

Font::~Font() {
    hb_buffer_destroy(buffer);
    hb_font_destroy(shaper);
    if (library) FT_Done_FreeType(library);
}

void Font::Open() {
    // The shaper doubles as the mark that the file was opened. A missing file still yields an
    // empty font without glyphs, so the error is logged once and Has answers false from then on.
    if (shaper) return;
    const std::filesystem::path path = Locate(file);
    hb_blob_t* blob = hb_blob_create_from_file(path.c_str());
    if (hb_blob_get_length(blob) == 0) Log::Error("Cannot open the font {}", path.string());
    hb_face_t* tables = hb_face_create(blob, 0);
    emsPerUnit = 1.F / float(hb_face_get_upem(tables));
    shaper = hb_font_create(tables);
    buffer = hb_buffer_create();
    // The font holds its own reference to the face, and the face to the blob, so only ours are
    // given up.
    hb_face_destroy(tables);
    hb_blob_destroy(blob);
}

bool Font::Has(char32_t character) {
    Open();
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(shaper, character, &glyph);
}

std::span<const ShapedGlyph> Font::Shape(std::span<const uint32_t> characters) {
    Open();
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_utf32(buffer, characters.data(), int(characters.size()), 0, -1);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer, hb_language_from_string("und", -1));  // never the machine's locale
    // Fills in just what is still unset, here the script. Clearing the buffer also wiped the
    // direction and language, so they are set anew for each run.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(shaper, buffer, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    shaped.clear();
    for (unsigned i = 0; i < count; ++i) {
        shaped.push_back({infos[i].codepoint, infos[i].cluster, float(places[i].x_advance) * emsPerUnit,
                          Vec2{places[i].x_offset, places[i].y_offset} * emsPerUnit});
    }
    return shaped;
}

GlyphField Font::Render(uint32_t glyph, int pixelsPerEm) {
    // Tried once: if the face cannot be opened, the library stays set, and later calls return an
    // empty field.
    if (!library && FT_Init_FreeType(&library) == 0) FT_New_Face(library, Locate(file).c_str(), 0, &face);
    if (!face || FT_Set_Pixel_Sizes(face, 0, pixelsPerEm) != 0 ||
        FT_Load_Glyph(face, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
        return {};
    }
    const FT_Bitmap& coverage = face->glyph->bitmap;
    if (coverage.width == 0 || coverage.rows == 0) return {};

    const auto em = float(pixelsPerEm);
    const int spread = RoundToInt(GlyphField::kSpread * em);
    GlyphField field{DistanceField(coverage.buffer, int(coverage.width), int(coverage.rows), coverage.pitch, spread)};
    field.size = Vec2{field.bitmap.width, field.bitmap.height} / em;
    // FreeType gives the top edge above the baseline, while the corner is the bottom one. At 48
    // pixels per em the spread is 8; coverage 30 high with its top at 30 makes a field 46 high,
    // whose bottom is at 30 + 8 - 46 = -8 pixels.
    field.corner = Vec2{face->glyph->bitmap_left - spread, face->glyph->bitmap_top + spread - field.bitmap.height} / em;
    return field;
}

}  // namespace engine
