/*
 * Registers one mesh builder per character, each of which models the body on a fresh CharacterKit
 * and then darkens it towards the ground.
 */
#include "content/models/characters/CharacterMeshes.h"

#include "content/models/characters/CharacterKit.h"

namespace game::content {

void RegisterCharacterMeshes() {
    // Must keep the order of kCharacterIds, as the index alone pairs a builder with its name.
    constexpr std::array builders{BuildSheriff,     BuildLumberjack, BuildRanger,    BuildDrifter,
                                  BuildLamplighter, BuildTinker,     BuildAlchemist, BuildStormcaller};
    for (size_t i = 0; i < builders.size(); ++i) {
        RegisterMesh("character/" + std::string(kCharacterIds[i]), [build = builders[i]](MeshKit& kit) {
            CharacterKit body(kit);
            build(body);
            kit.All().ShadeGround(0.7F, 0.18F);
        });
    }
}

}  // namespace game::content
