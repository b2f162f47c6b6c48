#pragma once

#include "engine/ui/Sprite.h"

namespace engine {

/// Turns 8-bit coverage into a white bitmap, `spread` pixels larger on each side, whose alpha is the signed distance
/// to the outline: a half on it, and 0 and 1 at `spread` outside and inside.
Bitmap DistanceField(const uint8_t* coverage, int width, int height, int pitch, int spread);

}  // namespace engine
