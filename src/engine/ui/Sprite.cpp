/*
 * Finds vector pictures in a folder and turns them into bitmaps through SDL_image. Registering
 * reads no picture; the proportions are worked out at the first request and kept. Rasterize needs
 * them to know which side to fix.
 */
#include "engine/ui/Sprite.h"

#include <SDL_image.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// A side of 0 follows from the other. The rasteriser itself spreads colour into the clear pixels.
Surface Load(const std::filesystem::path& file, int width, int height) {
    Surface surface(nullptr, SDL_FreeSurface);
    if (SDL_RWops* source = SDL_RWFromFile(file.c_str(), "rb")) {
        surface.reset(IMG_LoadSizedSVG_RW(source, width, height));
        // The SVG loader leaves the stream open, so it is closed here whether or not loading
        // worked.
        SDL_RWclose(source);
    }
    if (surface && surface->w > 0 && surface->h > 0) return surface;
    Log::Error("Cannot draw {}: {}", file.filename().string(), SDL_GetError());
    return {nullptr, SDL_FreeSurface};
}

/// From the view box of the opening tag, which spares drawing the picture; 0 when it has none.
float StatedAspect(const std::filesystem::path& file) {
    constexpr std::string_view kAttribute = "viewBox=\"";
    std::string tag;
    // Reads up to the first '>' only. If no view box stands before it, the result is 0 and Aspect
    // measures a drawn picture instead.
    std::getline(std::ifstream(file), tag, '>');
    const size_t start = tag.find(kAttribute);
    if (start == std::string::npos) return 0;
    Vec4 box{0};
    std::istringstream(tag.substr(start + kAttribute.size())) >> box.x >> box.y >> box.z >> box.w;
    // "0 0 48 24" gives 2. Numbers parted by commas stop the reading early, leave the size at 0
    // and so count as not stated.
    return box.z > 0 && box.w > 0 ? box.z / box.w : 0;
}

}  // namespace

void Sprite::RegisterFolder(const std::filesystem::path& folder) {
    std::error_code failure;
    // A folder that cannot be opened gives an empty iteration and sets the error instead of
    // throwing.
    for (const auto& entry : std::filesystem::directory_iterator(folder, failure)) {
        const std::filesystem::path& path = entry.path();
        if (path.extension() != ".svg") continue;
        // The path is captured as a copy, because the entry is gone when the sprite is made.
        Assets<Sprite>::Register(path.stem().string(),
                                 [file = path.string()] { return Sprite(std::filesystem::path(file).stem(), file); });
    }
    if (failure) Log::Error("Cannot list the icons in {}: {}", folder.string(), failure.message());
}

float Sprite::Aspect() const {
    if (aspect == 0) aspect = StatedAspect(file);
    if (aspect == 0) {
        const Surface probe = Load(file, 0, 0);
        // A failed picture counts as square. That is kept as well, so later calls do not draw it
        // again.
        aspect = probe ? float(probe->w) / float(probe->h) : 1;
    }
    return aspect;
}

Bitmap Sprite::Rasterize(int longestSide) const {
    // At an aspect of 2 and a longest side of 64, the width is fixed at 64 and the height follows
    // as 32.
    const Surface surface = Aspect() >= 1 ? Load(file, longestSide, 0) : Load(file, 0, longestSide);
    if (!surface) return {};
    const size_t row = size_t(surface->w) * 4;
    Bitmap bitmap{surface->w, surface->h, std::vector<uint8_t>(row * surface->h)};
    for (size_t y = 0; y < size_t(surface->h); ++y) {
        // Copied row by row, since the surface may pad its rows while the bitmap has none.
        std::memcpy(&bitmap.pixels[y * row], static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch, row);
    }
    return bitmap;
}

}  // namespace engine
