#pragma once

#include <string>
#include <string_view>

namespace engine {

/// UTF-8 text in capitals, letter by letter. Bytes that are no character stand as they are.
std::string ToUpper(std::string_view text);

}  // namespace engine
