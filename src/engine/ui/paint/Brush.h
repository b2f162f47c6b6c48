#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/ui/paint/Atlas.h"

namespace engine {

/// Turns graphics into triangles for one shader and one texture. It needs no GL.
/// Between Begin and End, everything is in the graphic's own space.
class Brush {
public:
    using Rgba = glm::u8vec4;
    struct Vertex {
        Vec4 position;
        Vec2 uv;
        /// Coverage is the texture's alpha times x, plus y: (1, 0) for pictures, a steep ramp for distance fields.
        Vec2 edge;
        Rgba color;
    };
    struct Batch {
        /// 0 is the atlas.
        uint32_t texture;
        bool depthTested;
        size_t firstIndex;
    };
    /// A point in the output; what was painted after it can still be changed.
    struct Mark {
        size_t vertex = 0;
        size_t index = 0;
    };
    /// One contour of a rounded box: how far outside the edge it runs, and the colour there.
    struct Contour {
        float offset;
        Color color;
    };

    void Clear();
    void Begin(float pixelsPerUnit, Color tint, bool depthTested);
    void End(const Mat4& toClipSpace);
    /// The size of a pixel, in units.
    float Pixel() const { return pixel; }
    Mark Here() const { return {vertices.size(), indices.size()}; }

    /// Blends from each contour to the next, going inwards; `solid` also fills the last.
    void RoundedBox(const Bounds2& box, float radius, std::span<const Contour> contours, bool solid);
    void Picture(const Sprite& sprite, Bounds2 box, Color color, bool preserveAspect);
    void SlicedPicture(const Sprite& sprite, const Bounds2& box, Color color, float border);
    /// `grow` thickens the strokes, in ems.
    void Glyph(Font& font, uint32_t glyph, Vec2 pen, float size, float grow, Color color);
    /// A premultiplied GL texture; it costs a draw call of its own.
    void Texture(uint32_t texture, const Bounds2& box, Color color);

    /// Multiplies by a colour that grows from white at the box's top, or left, to `far` at the other side.
    void Shade(Mark from, const Bounds2& box, Color far, bool sideways);
    /// Keeps what lies on the side of the line through `point` that `normal` points to.
    void KeepSide(Mark from, Vec2 point, Vec2 normal);
    /// Keeps a sector that starts at the top; negative turns run anticlockwise.
    void KeepSector(Mark from, Vec2 center, float turns);

    Atlas atlas;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Batch> batches;

private:
    struct HalfPlane {
        Vec2 point;
        Vec2 normal;
    };
    void UseBatch(uint32_t texture, bool depthTested);
    Rgba Pack(Color color) const;
    void Quad(const Bounds2& box, const Bounds2& uv, Rgba color, Vec2 edge = {1, 0});
    void TakeTriangles(Mark from);
    void AddClipped(std::span<const HalfPlane> planes);

    std::vector<Vertex> taken;
    size_t graphicStart = 0;
    float pixel = 1;
    Color multiplier;
};

}  // namespace engine
