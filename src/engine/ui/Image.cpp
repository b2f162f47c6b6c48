/*
 * Turns an image's settings into brush calls. Paint lays down the shadow, then the box or sprite,
 * and then reworks what was painted since its mark: first the gradient, then the cut for a partial
 * fill. Boxes are described by contours, each a distance from the edge (positive is outside) with
 * a colour, listed from the outside in. A straight fill shrinks a box before it is painted, but a
 * sprite is painted whole and cut, so its picture is not squeezed.
 */
#include "engine/ui/Image.h"

#include <array>

#include "engine/ui/paint/Brush.h"

namespace engine {
namespace {

using Contour = Brush::Contour;
using Fill = Image::Fill;

Color Faded(Color color, float share) { return color.WithAlpha(color.a * share); }

/// The part of the box that a straight fill covers.
Bounds2 FilledPart(Bounds2 box, Fill fill, float amount) {
    // A box 100 wide at amount 0.25 misses 75, so FromLeft moves its right edge in by 75. Whole
    // and radial fills leave the box as it is.
    const Vec2 missing = box.Size() * (1 - amount);
    if (fill == Fill::FromLeft) box.max.x -= missing.x;
    if (fill == Fill::FromRight) box.min.x += missing.x;
    if (fill == Fill::FromBottom) box.max.y -= missing.y;
    if (fill == Fill::FromTop) box.min.y += missing.y;
    return box;
}

void PaintShadow(Brush& brush, const Image& image, const Bounds2& box) {
    const Color color = Faded(image.shadowColor, image.color.a);
    // At least half a pixel, so that even a hard shadow has a smooth edge.
    const float blur = std::max(image.shadowSoftness, brush.Pixel() / 2);
    const Bounds2 moved{box.min + image.shadowOffset, box.max + image.shadowOffset};
    if (blur < 2) {
        brush.RoundedBox(moved, image.cornerRadius, std::array{Contour{blur, Faded(color, 0)}, Contour{-blur, color}},
                         true);
        return;
    }
    // Only the rim of it shows, so the middle is not painted.
    const float inside = -std::max(blur / 2, Length(image.shadowOffset));
    // The rim reaches in at least as far as the shadow is shifted, or a gap would show beside the
    // box. With softness 14 and offset (0, -6) the contours lie at 14, 5.6 and -7.
    brush.RoundedBox(
        moved, image.cornerRadius,
        std::array{Contour{blur, Faded(color, 0)}, Contour{blur * 0.4F, Faded(color, 0.22F)}, Contour{inside, color}},
        false);
}

void PaintBox(Brush& brush, const Image& image, const Bounds2& box) {
    const float half = brush.Pixel() / 2;
    const float blur = image.softness;
    const Color color = image.color;
    // Six are used at most: three for the outer edge and three for the inside of a soft ring.
    std::array<Contour, 8> contours{};
    size_t count = 0;
    const auto add = [&](float offset, Color at) { contours[count++] = {offset, at}; };

    const bool outlined = image.outlineWidth > 0 && image.ring <= 0;
    const Color edge = outlined ? image.outlineColor : color;
    // Fading from half a pixel outside to half a pixel inside smooths the edge even without
    // softness.
    add(half + blur, Faded(edge, 0));
    if (blur > 0) add(blur * 0.45F, Faded(edge, 0.3F));
    add(-half, edge);
    if (outlined) {
        // With pixels of 1, an outline of 3 gives contours at 0.5, -0.5, -2.5 and -3.5. The
        // minimum keeps them in order when the outline is thinner than a pixel.
        add(std::min(half - image.outlineWidth, -half), edge);
        add(-half - image.outlineWidth, color);
    } else if (image.ring > 0) {
        add(std::min(half - image.ring, -half), color);
        if (blur > 0) add(-image.ring - blur * 0.45F, Faded(color, 0.3F));
        add(-image.ring - half - blur, Faded(color, 0));
    }
    // The middle stays open for a ring, and for a clear box of which only the outline shows.
    brush.RoundedBox(box, image.cornerRadius, std::span(contours).first(count), image.ring <= 0 && color.a > 0);
}

}  // namespace

void Image::Paint(Brush& brush) const {
    const float amount = fill == Fill::Whole ? 1 : Clamp01(fillAmount);
    // A clear box can still show its outline; a sprite has none.
    const bool unseen = color.a <= 0 && (sprite || outlineWidth <= 0);
    if (amount <= 0 || unseen || (spriteOnly && !sprite)) return;
    const Bounds2 box = Rect().LocalBounds();
    const Bounds2 part = FilledPart(box, fill, amount);

    if (!sprite && shadowColor.a > 0) PaintShadow(brush, *this, part);
    // Taken after the shadow, which therefore gets neither the gradient nor the cut.
    const Brush::Mark start = brush.Here();
    if (!sprite) {
        PaintBox(brush, *this, part);  // a bar keeps its round end
    } else if (slice > 0) {
        brush.SlicedPicture(*sprite, box, color, slice);
    } else {
        brush.Picture(*sprite, box, color, preserveAspect);
    }
    // Spread over the full box, so the colours stay in place while a bar fills.
    if (gradient != kWhite) brush.Shade(start, box, gradient, gradientSideways);

    if (amount >= 1) return;
    if (fill == Fill::Clockwise || fill == Fill::CounterClockwise) {
        brush.KeepSector(start, box.Center(), fill == Fill::Clockwise ? amount : -amount);
    } else if (sprite) {
        const bool fromMin = fill == Fill::FromLeft || fill == Fill::FromBottom;
        const Vec2 axis = fill == Fill::FromLeft || fill == Fill::FromRight ? Vec2{1, 0} : Vec2{0, 1};
        // The cut runs through the inner edge of the filled part, and the axis points to the side
        // that is kept: for FromLeft that is left of part.max.
        brush.KeepSide(start, fromMin ? part.max : part.min, fromMin ? -axis : axis);
    }
}

}  // namespace engine
