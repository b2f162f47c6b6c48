/*
 * Packs glyphs and icons into one square texture, working only on the plan and a list of pending
 * uploads. A request looks in a cache first; on a miss the bitmap is rendered and Store finds it a
 * place on a shelf, a horizontal strip filled from left to right. Places are freed only all at
 * once, by Clear.
 */
#include "engine/ui/paint/Atlas.h"

#include <algorithm>
#include <array>

#include "engine/ui/text/Font.h"

namespace engine {
namespace {

// A distance field stays crisp up to about twice its size.
constexpr int kGlyphEm = 48;
constexpr int kLargeGlyphEm = 120;
constexpr float kLargeGlyphFrom = 80;
// No step is more than double, so plain bilinear filtering does without mipmaps.
constexpr std::array kIconSizes{24, 48, 72, 112, 176, 256, 384, 512, 768};
constexpr int kShelfStep = 8;

}  // namespace

// Drops every entry, so references and texture coordinates handed out before are no longer valid.
// The white patch is stored again last, once the shelves are empty; its centre is used so that
// filtering touches white alone.
void Atlas::Clear() {
    glyphs.clear();
    icons.clear();
    shelves.clear();
    uploads.clear();
    full = false;
    white = Store({4, 4, std::vector<uint8_t>(64, 255)}).uv.Center();
}

const Atlas::Entry& Atlas::Glyph(Font& font, uint32_t glyph, float pixelsPerEm) {
    const int em = pixelsPerEm > kLargeGlyphFrom ? kLargeGlyphEm : kGlyphEm;
    // Font index, em size and glyph share one key, from the top bits down, so each glyph may exist
    // in both sizes. An empty result is cached too, and is not rendered again before Clear.
    const auto [found, isNew] = glyphs.try_emplace(uint64_t(font.index) << 48 | uint64_t(em) << 32 | glyph);
    if (isNew) {
        GlyphField field = font.Render(glyph, em);
        found->second = Store(std::move(field.bitmap));
        // Half a texel comes off each side to match the texture coordinates, which run between
        // texel centres: at 48 to the em, about 0.0104 em.
        found->second.ems = Bounds2{field.corner, field.corner + field.size}.Grown(-0.5F / float(em));
    }
    return found->second;
}

const Atlas::Entry& Atlas::Icon(const Sprite& sprite, float longestSide) {
    // Picks the first size that is no smaller than 97% of the request: 115 pixels become 111 and
    // take 112 rather than 176. Leaving the last size out of the search makes it the answer for
    // anything larger.
    const auto* size = std::lower_bound(kIconSizes.begin(), kIconSizes.end() - 1, int(longestSide * 0.97F));
    const auto [found, isNew] = icons[&sprite].try_emplace(*size);
    if (isNew) found->second = Store(sprite.Rasterize(*size));
    return found->second;
}

Atlas::Entry Atlas::Store(Bitmap bitmap) {
    if (bitmap.pixels.empty()) return {};
    auto shelf = std::ranges::find_if(shelves, [&](const Shelf& each) {
        // A shelf must not be much too tall either, or small bitmaps would waste it: one 30 high
        // accepts shelves from 30 to 53.
        return each.height >= bitmap.height && each.height <= bitmap.height * 3 / 2 + kShelfStep &&
               each.used + bitmap.width <= kSize;
    });
    if (shelf == shelves.end()) {
        const int y = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
        // Rounded up to a multiple of the step, so that bitmaps of similar height can share: 30
        // becomes 32.
        const int height = (bitmap.height + kShelfStep - 1) / kShelfStep * kShelfStep;
        if (y + height > kSize) {
            full = true;
            return {};
        }
        shelf = shelves.insert(shelves.end(), {y, height, 0});
    }
    // From the middle of the outer texels, so that the neighbours never bleed in.
    const Vec2 first = Vec2{shelf->used, shelf->y} + 0.5F;
    const Vec2 last = first + Vec2{bitmap.width - 1, bitmap.height - 1};
    // The bitmap's first row is its top, so the bottom left corner takes the larger v.
    const Entry entry{{Vec2{first.x, last.y} / float(kSize), Vec2{last.x, first.y} / float(kSize)}, {}, false};
    const int x = std::exchange(shelf->used, shelf->used + bitmap.width);
    uploads.push_back({x, shelf->y, std::move(bitmap)});
    return entry;
}

}  // namespace engine
