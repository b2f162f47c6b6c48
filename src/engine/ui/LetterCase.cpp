/*
 * Walks the text one code point at a time and maps each to a single capital, so a letter does not
 * grow into two.
 */
#include "engine/ui/LetterCase.h"

#include <utf8proc.h>

#include <array>

namespace engine {

std::string ToUpper(std::string_view text) {
    std::string capitals;
    while (!text.empty()) {
        utf8proc_int32_t letter = 0;
        const utf8proc_ssize_t read = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                                       utf8proc_ssize_t(text.size()), &letter);
        // Stepping over one bad byte keeps the loop moving and lets it pick up the next valid
        // character.
        if (read <= 0) {
            capitals += text.front();
            text.remove_prefix(1);
            continue;
        }
        // Four bytes hold the longest UTF-8 character.
        std::array<utf8proc_uint8_t, 4> bytes{};
        const utf8proc_ssize_t written = utf8proc_encode_char(utf8proc_toupper(letter), bytes.data());
        capitals.append(bytes.begin(), bytes.begin() + written);
        text.remove_prefix(size_t(read));
    }
    return capitals;
}

}  // namespace engine
