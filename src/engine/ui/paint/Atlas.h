#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"

namespace engine {

class Font;

/// The plan of the one texture that holds every glyph and icon on show. Each is drawn when first asked for.
class Atlas {
public:
    static constexpr int kSize = 2048;

    struct Entry {
        /// Texture coordinates of the bottom left and the top right.
        Bounds2 uv;
        /// For a glyph: where it lies from the pen, in ems.
        Bounds2 ems;
        bool empty = true;
    };
    struct Upload {
        int x;
        int y;
        Bitmap bitmap;
    };

    Atlas() { Clear(); }

    const Entry& Glyph(Font& font, uint32_t glyph, float pixelsPerEm);
    const Entry& Icon(const Sprite& sprite, float longestSide);
    Vec2 White() const { return white; }

    /// Something found no room since the last Clear, and was left out.
    bool Full() const { return full; }
    void Clear();

    /// What the texture has yet to receive.
    std::vector<Upload> uploads;

private:
    struct Shelf {
        int y;
        int height;
        int used;
    };
    Entry Store(Bitmap bitmap);

    std::unordered_map<uint64_t, Entry> glyphs;
    std::unordered_map<const Sprite*, std::unordered_map<int, Entry>> icons;
    std::vector<Shelf> shelves;
    Vec2 white{0, 0};
    bool full = false;
};

}  // namespace engine
