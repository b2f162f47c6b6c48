#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Assets.h"

namespace engine {

/// RGBA, the top row first, alpha not multiplied in.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
};

/// A vector picture, reached as Assets<Sprite>::Find("name"). Its file is first read when it is drawn.
class Sprite {
public:
    Sprite(std::string spriteName, std::filesystem::path svgFile)
        : name(std::move(spriteName)), file(std::move(svgFile)) {}

    /// Registers every .svg of the folder under its name without the extension.
    static void RegisterFolder(const std::filesystem::path& folder);

    /// Width over height.
    float Aspect() const;
    /// Clear pixels take the colour of their neighbours, so filtering leaves no dark rim.
    /// A file that cannot be drawn is logged and gives an empty bitmap.
    Bitmap Rasterize(int longestSide) const;

    std::string name;

private:
    std::filesystem::path file;
    mutable float aspect = 0;
};

}  // namespace engine
