#include "engine/ui/ModelPicture.h"

#include "engine/render/ModelViewer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/paint/Brush.h"

namespace engine {

void ModelPicture::OnLateFrame() {
    // The unscaled size, so that an animation does not remake the texture in every frame.
    if (viewer) viewer->pixelSize = glm::max(glm::round(Rect().Size() * Canvas::PixelsPerUnit()), 1.F);
}

void ModelPicture::Paint(Brush& brush) const {
    if (viewer && viewer->Running() && viewer->texture != 0)
        brush.Texture(viewer->texture, Rect().LocalBounds(), color);
}

}  // namespace engine
