#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

class ModelViewer;

/// Shows what a model viewer sees, and keeps the viewer's picture as large as the rectangle is on the screen.
class ModelPicture : public Graphic {
public:
    Ref<ModelViewer> viewer;

    void OnLateFrame() override;
    void Paint(Brush& brush) const override;
};

}  // namespace engine
