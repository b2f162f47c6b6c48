/*
 * Splits marked-up text into code points and gives each a style. Parse walks the bytes once;
 * ApplyTag either changes the stacks of open sizes and colours or adds an icon, and Append copies
 * the tops of both stacks into the style. Characters and styles grow together, so one index serves
 * both.
 */
#include "engine/ui/text/Markup.h"

#include <utf8proc.h>

#include <charconv>

#include "engine/ui/Sprite.h"

namespace engine {
namespace {

constexpr uint32_t kSpriteCharacter = 0x2060;  // a word joiner, so an icon stays with its number
constexpr float kLargestSize = 1000;

// Removes the prefix only if it matches, so the caller goes on with what follows it.
bool Skip(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

std::optional<Color> ReadColor(std::string_view digits) {
    uint32_t value = 0;
    const char* end = digits.data() + digits.size();
    // The whole string must be hexadecimal, which the end pointer proves. With eight digits the
    // last two are alpha: FF000080 is red at 128 / 255.
    if ((digits.size() != 6 && digits.size() != 8) || std::from_chars(digits.data(), end, value, 16).ptr != end) {
        return {};
    }
    return digits.size() == 6 ? Color::Hex(value) : Color::Hex(value >> 8, float(value & 0xFF) / 255);
}

std::optional<float> ReadSize(std::string_view number, float fontSize) {
    const bool percent = number.ends_with('%');
    float value = 0;
    const char* end = number.data() + number.size() - (percent ? 1 : 0);
    // An empty or overflowing number leaves the value at 0 and is refused here, as is NaN, which
    // fails both comparisons. The limit applies to the number as written, before a percentage is
    // worked out.
    if (std::from_chars(number.data(), end, value).ptr != end || !(value > 0 && value <= kLargestSize)) return {};
    return percent ? fontSize * value / 100 : value;
}

const Sprite* ReadSprite(std::string_view attributes) {
    constexpr std::string_view kName = "name=\"";
    const size_t start = attributes.find(kName);
    if (start == std::string_view::npos) return nullptr;
    attributes.remove_prefix(start + kName.size());
    return Assets<Sprite>::Find(attributes.substr(0, attributes.find('"')));
}

}  // namespace

void Markup::Parse(std::string_view text, float fontSize) {
    characters.clear();
    styles.clear();
    colors.clear();
    sizes.assign(1, fontSize);
    while (!text.empty()) {
        const size_t close = text[0] == '<' ? text.find('>') : std::string_view::npos;
        // A refused tag loses only its "<" to the text, and reading resumes right behind it. In
        // "<<size=20>" the first bracket is therefore printed and the size still takes effect.
        if (close != std::string_view::npos && ApplyTag(text.substr(1, close - 1))) {
            text.remove_prefix(close + 1);
            continue;
        }
        utf8proc_int32_t character = 0;
        const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                             utf8proc_ssize_t(text.size()), &character);
        // A bad byte is skipped alone, so reading picks up again at the next valid character.
        text.remove_prefix(length > 0 ? length : 1);
        if (length <= 0) character = '?';
        const auto category = utf8proc_category(character);
        // Control characters other than the line feed are dropped, so "\r\n" leaves a single
        // break.
        if (character == '\n' || category != UTF8PROC_CATEGORY_CC) Append(character);
    }
}

void Markup::Append(uint32_t character, const Sprite* sprite) {
    characters.push_back(character);
    styles.push_back({sizes.back(), colors.empty() ? std::nullopt : std::optional(colors.back()), sprite});
}

bool Markup::ApplyTag(std::string_view tag) {
    if (tag == "/color") {
        if (!colors.empty()) colors.pop_back();
        return true;
    }
    if (tag == "/size") {
        // The bottom entry is the text's own size and must stay, since Append reads the top
        // unchecked. A closing tag too many is swallowed.
        if (sizes.size() > 1) sizes.pop_back();
        return true;
    }
    if (Skip(tag, "color=#")) {
        const auto color = ReadColor(tag);
        if (color) colors.push_back(*color);
        return color.has_value();
    }
    if (Skip(tag, "size=")) {
        // Percentages refer to the text's own size, not to the enclosing tag: 50% in a text of 40
        // is 20, however deeply nested.
        const auto size = ReadSize(tag, sizes.front());
        if (size) sizes.push_back(*size);
        return size.has_value();
    }
    const Sprite* sprite = Skip(tag, "sprite") ? ReadSprite(tag) : nullptr;
    if (sprite) Append(kSpriteCharacter, sprite);
    return sprite != nullptr;
}

}  // namespace engine
