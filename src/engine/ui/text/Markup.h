#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Sprite;

struct CharacterStyle {
    float size = 0;
    /// Empty takes the text's own colour.
    std::optional<Color> color;
    const Sprite* sprite = nullptr;
};

/// A text taken apart into characters, and the style that its tags give to each.
struct Markup {
    /// Bytes that are no UTF-8 become question marks; a tag that is not understood stays as text.
    void Parse(std::string_view text, float fontSize);

    std::vector<uint32_t> characters;
    std::vector<CharacterStyle> styles;

private:
    bool ApplyTag(std::string_view tag);
    void Append(uint32_t character, const Sprite* sprite = nullptr);

    std::vector<float> sizes;
    std::vector<Color> colors;
};

}  // namespace engine
