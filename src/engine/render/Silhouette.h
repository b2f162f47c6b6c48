#pragma once

#include "engine/render/Mesh.h"

namespace engine {

/// The mesh with its short edges drawn together: good enough for a soft shadow, at a part of the triangles.
Mesh SilhouetteOf(const Mesh& mesh);

}  // namespace engine
