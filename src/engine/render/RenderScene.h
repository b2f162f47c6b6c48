#pragma once

#include <array>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/render/Drawable.h"

namespace engine {

class Camera;
class CameraBrain;
class VirtualCamera;

/// Knows everything that is running and can be drawn, and moves cameras, particles and trails on.
class RenderScene : public System {
public:
    using Kind = Drawable::Kind;

    RenderScene();

    void Add(Drawable& drawable);
    void Remove(Drawable& drawable);

    /// Visits what stands under the viewer or, for null, in the world. T is the class of that kind.
    template <class T, class Visit>
    void ForEach(Kind kind, const ModelViewer* viewer, Visit visit) const {
        for (const Drawable* drawable : rosters[size_t(kind)]) {
            if (drawable->viewer == viewer) visit(static_cast<const T&>(*drawable));
        }
    }

    // Each in the order of enabling.
    std::vector<Camera*> cameras;
    std::vector<CameraBrain*> brains;
    std::vector<VirtualCamera*> virtualCameras;
    std::vector<ModelViewer*> viewers;

    /// Seeds the particle systems, apart from the run's own random source.
    RandomStream seeds;

private:
    void AdvanceEffects();

    std::array<std::vector<Drawable*>, size_t(Kind::Count)> rosters;
    std::vector<Ref<GameObject>> ended;
};

}  // namespace engine
