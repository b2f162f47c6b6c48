#include "app/frame/Extensions.h"

#include <cctype>

#include "engine/ui/Layout.h"

namespace game::Extensions {

void RebuildLayout(RectTransform& rect) { engine::RebuildLayout(rect); }

bool ContainsNoCase(std::string_view text, std::string_view value) {
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    return value.empty() || !std::ranges::search(text, value, {}, lower, lower).empty();
}

}  // namespace game::Extensions
