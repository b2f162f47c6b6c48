/*
 * Builds a signed distance field from a coverage bitmap in three steps. Pixels on the outline
 * first work out a point that it runs through, NearestEdge then carries these points to the other
 * pixels, and the distance to the point kept becomes alpha. Coordinates are those of the enlarged
 * field; the coverage lookup shifts them back by the margin.
 */
#include "engine/ui/text/DistanceField.h"

#include "engine/core/Math.h"

namespace engine {
namespace {

// Stands for "no outline found yet": so far off that a real point beats it, and that a bitmap
// without ink ends at alpha 0.
constexpr float kFar = 1e6F;

/// For every pixel, the point of the outline that is nearest so far.
class NearestEdge {
public:
    NearestEdge(int columns, int rows) : width(columns), height(rows), points(size_t(columns) * rows, {kFar, kFar}) {}

    Vec2& At(int x, int y) { return points[size_t(y) * width + x]; }

    /// Hands the points on to the neighbours, once downwards and once upwards.
    void Spread() {
        // Downwards, a row reads the one above it; upwards, the one below. The sweep back along
        // the row is needed because the first carries points only to the right.
        for (const int step : {1, -1}) {
            for (int row = 0; row < height; ++row) {
                const int y = step > 0 ? row : height - 1 - row;
                for (int x = 0; x < width; ++x) {
                    for (int side = -1; side <= 1; ++side) Consider(x, y, x + side, y - step);
                    Consider(x, y, x - 1, y);
                }
                for (int x = width - 1; x >= 0; --x) Consider(x, y, x + 1, y);
            }
        }
    }

private:
    void Consider(int x, int y, int otherX, int otherY) {
        if (otherX < 0 || otherX >= width || otherY < 0 || otherY >= height) return;
        const Vec2 theirs = At(otherX, otherY) - Vec2{x, y};
        const Vec2 ours = At(x, y) - Vec2{x, y};
        if (glm::dot(theirs, theirs) < glm::dot(ours, ours)) At(x, y) = At(otherX, otherY);
    }

    int width;
    int height;
    std::vector<Vec2> points;
};

}  // namespace

Bitmap DistanceField(const uint8_t* coverage, int width, int height, int pitch, int spread) {
    const auto cover = [&](int x, int y) {
        x -= spread;
        y -= spread;
        return x < 0 || y < 0 || x >= width || y >= height ? 0.F : float(coverage[y * pitch + x]) / 255;
    };
    Bitmap field{width + 2 * spread, height + 2 * spread, {}};
    field.pixels.assign(size_t(field.width) * field.height * 4, 255);

    // A pixel on the outline knows, from its coverage and the slope round it, where inside it the outline runs.
    NearestEdge edge(field.width, field.height);
    for (int y = spread; y < spread + height; ++y) {
        for (int x = spread; x < spread + width; ++x) {
            const float here = cover(x, y);
            if (here == 0) continue;
            const float left = cover(x - 1, y), right = cover(x + 1, y), up = cover(x, y - 1), down = cover(x, y + 1);
            if (here == 1 && std::min({left, right, up, down}) > 0) continue;
            const float rising = cover(x + 1, y - 1) - cover(x - 1, y + 1);
            const float falling = cover(x + 1, y + 1) - cover(x - 1, y - 1);
            const Vec2 inwards =
                Normalized(Vec2{right - left, down - up} * 1.414F + Vec2{falling + rising, falling - rising});
            // Half coverage puts the outline through the pixel's centre. A full pixel on a
            // straight left edge has inwards (1, 0) and gets x - 0.5, its border with the empty
            // pixel.
            edge.At(x, y) = Vec2{x, y} + inwards * (0.5F - here);
        }
    }
    edge.Spread();

    for (int y = 0; y < field.height; ++y) {
        for (int x = 0; x < field.width; ++x) {
            const float distance = Length(edge.At(x, y) - Vec2{x, y}) * (cover(x, y) > 0.5F ? 1.F : -1.F);
            // With a spread of 8, a pixel 4 inside gets 0.5 + 4 / 16 = 0.75, stored as 191. The
            // spread divides here, so it must not be 0.
            field.pixels[(size_t(y) * field.width + x) * 4 + 3] =
                uint8_t(RoundToInt(255 * Clamp01(0.5F + distance / float(2 * spread))));
        }
    }
    return field;
}

}  // namespace engine
