/*
 * Carries the triangles of a Brush to the screen. Prepare paints the canvases into the brush and
 * sends its new bitmaps, vertices and indices to GL; Draw then issues one call for each batch its
 * filter wants. A frame is prepared once: by PaintInScene if that is called, otherwise by Paint,
 * with `sceneDone` telling the second which it was.
 */
#include "engine/ui/UiPainter.h"

#include <cstddef>

#include "engine/render/gl/Gl.h"
#include "engine/ui/paint/Brush.h"
#include "engine/ui/paint/PaintCanvases.h"

namespace engine {

struct UiPainter::State {
    State();
    void Prepare();
    template <class Filter>
    DrawStats Draw(Filter wanted);

    // Lives as long as the painter, so the atlas keeps its glyphs and icons from frame to frame,
    // in step with the texture.
    Brush brush;
    gl::Program program{"interface", "interface"};
    GLint premultiplied = program.Uniform("uPremultiplied");
    gl::Texture atlas;
    gl::VertexArray layout;
    gl::Buffer vertices;
    gl::Buffer indices;
    /// PaintInScene has filled the buffers for this frame, and drawn its share.
    bool sceneDone = false;
};

UiPainter::State::State() {
    using Vertex = Brush::Vertex;
    program.SetSampler("uTexture", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlas);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, Atlas::kSize, Atlas::kSize);
    gl::SetFilter(GL_LINEAR);

    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    // The vertex array remembers this binding, so Prepare and Draw need only bind `layout` to
    // reach the indices.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    gl::SetAttribute(0, 4, GL_FLOAT, false, sizeof(Vertex), offsetof(Vertex, position));
    gl::SetAttribute(1, 4, GL_FLOAT, false, sizeof(Vertex), offsetof(Vertex, uv));  // with `edge` behind it
    gl::SetAttribute(2, 4, GL_UNSIGNED_BYTE, true, sizeof(Vertex), offsetof(Vertex, color));
    glBindVertexArray(0);
}

void UiPainter::State::Prepare() {
    // Must come before the uploads, since painting is what asks the atlas for new bitmaps.
    PaintCanvases(brush);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlas);
    for (const Atlas::Upload& upload : brush.atlas.uploads) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, upload.x, upload.y, upload.bitmap.width, upload.bitmap.height, GL_RGBA,
                        GL_UNSIGNED_BYTE, upload.bitmap.pixels.data());
    }
    brush.atlas.uploads.clear();

    // Bound before the index data is sent, because the element buffer belongs to the vertex array.
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(std::span(brush.vertices).size_bytes()), brush.vertices.data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(std::span(brush.indices).size_bytes()), brush.indices.data(),
                 GL_STREAM_DRAW);
    glBindVertexArray(0);
}

template <class Filter>
DrawStats UiPainter::State::Draw(Filter wanted) {
    DrawStats stats;
    program.Use();
    glBindVertexArray(layout);
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Expects colours already multiplied by their alpha; `uPremultiplied` tells the shader which
    // textures come that way.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (size_t i = 0; i < brush.batches.size(); ++i) {
        const Brush::Batch& batch = brush.batches[i];
        // A batch ends where the next begins: with starts at 0 and 6 and 18 indices in all, the
        // counts are 6 and 12. The draw call wants its offset in bytes, hence 4 for each 32-bit
        // index.
        const size_t end = i + 1 < brush.batches.size() ? brush.batches[i + 1].firstIndex : brush.indices.size();
        const auto count = GLsizei(end - batch.firstIndex);
        if (count == 0 || !wanted(batch)) continue;
        glBindTexture(GL_TEXTURE_2D, batch.texture != 0 ? batch.texture : GLuint(atlas));
        glUniform1f(premultiplied, batch.texture != 0 ? 1 : 0);
        // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes the offset as a pointer
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, reinterpret_cast<void*>(batch.firstIndex * 4));
        ++stats.drawCalls;
        stats.triangles += count / 3;
    }
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    return stats;
}

UiPainter::UiPainter() : state(std::make_unique<State>()) {}
UiPainter::~UiPainter() = default;

DrawStats UiPainter::PaintInScene() {
    state->Prepare();
    state->sceneDone = true;
    glEnable(GL_DEPTH_TEST);
    // Graphics are tested against the scene's depth but leave no mark in it. The mask must be
    // restored, as it would also stop later depth writes and clears.
    glDepthMask(GL_FALSE);
    const DrawStats stats = state->Draw([](const Brush::Batch& batch) { return batch.depthTested; });
    glDepthMask(GL_TRUE);
    return stats;
}

DrawStats UiPainter::Paint() {
    // Reading the flag also resets it for the next frame. If the scene pass did not run, the
    // filter lets every batch through, and those marked as depth tested are drawn without the
    // test.
    const bool sceneDone = std::exchange(state->sceneDone, false);
    if (!sceneDone) state->Prepare();
    glDisable(GL_DEPTH_TEST);
    return state->Draw([sceneDone](const Brush::Batch& batch) { return !sceneDone || !batch.depthTested; });
}

}  // namespace engine
