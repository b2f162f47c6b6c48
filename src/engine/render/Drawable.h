#pragma once

#include "engine/core/Component.h"

namespace engine {

class ModelViewer;

/// A component that is drawn while it runs. SetEnabled(false) hides it.
class Drawable : public Component {
public:
    enum class Kind : uint8_t { Mesh, Skin, Sprite, Decal, Line, Trail, Particles, Light, Count };

    /// The viewer that it stood under when it was last enabled; null for the world.
    const ModelViewer* Viewer() const { return viewer; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    explicit Drawable(Kind drawableKind) : kind(drawableKind) {}

private:
    friend class RenderScene;
    const ModelViewer* viewer = nullptr;
    uint32_t rosterSlot = 0;
    Kind kind;
};

}  // namespace engine
