/*
 * Stores a named shader vector in its field; names other than "_PlayerPosition" are logged and
 * dropped.
 */
#include "engine/render/RenderSettings.h"

namespace engine {

void RenderSettings::SetGlobalVector(NameId name, Vec4 value) {
    if (name == "_PlayerPosition") {
        playerPosition = value;
    } else {
        Log::Error("The shaders have no global vector of that name");
    }
}

}  // namespace engine
