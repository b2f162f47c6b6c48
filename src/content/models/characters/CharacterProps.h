#pragma once

#include "app/Prelude.h"

namespace engine {
class Mesh;
}  // namespace engine

namespace game::content {

/// A tool's origin is where the right hand holds it; its shaft runs along +y and it strikes towards +z.
const Mesh* AxeMesh();
const Mesh* PickaxeMesh();
/// In the space of the hips.
const Mesh* WaistRopeMesh();
/// A lit cigar in the mouth of that head bone.
GameObject& AddCigar(GameObject& head);

}  // namespace game::content
