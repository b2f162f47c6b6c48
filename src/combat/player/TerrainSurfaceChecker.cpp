/*
 * Finds the cell of a terrain's alpha map under a position and pairs the weight of each layer
 * there with the surface that the layer's name contains.
 */
#include "combat/player/TerrainSurfaceChecker.h"

#include <algorithm>
#include <cctype>

namespace game {
namespace {

SurfaceFootstep SurfaceOf(std::string_view layerName) {
    using enum SurfaceFootstep;
    const auto sameLetter = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
    // The first match in this order wins, so "MudGrass" is Mud. Surfaces missing from the list,
    // such as Stone, are not recognised and end as Undefined.
    for (const SurfaceFootstep surface : {Mud, Grass, Leaves, Gravel, Sand, Snow, Blood, WaterPuddle}) {
        if (!std::ranges::search(layerName, NameOf(surface), sameLetter).empty()) return surface;
    }
    return Undefined;
}

}  // namespace

std::vector<TerrainSurfaceChecker::SurfaceStrength> TerrainSurfaceChecker::GetSurface(Vec3 position,
                                                                                      const Terrain& terrain) {
    const Vec3 local = position - terrain.Position();
    const auto cell = [cells = terrain.alphaMapSize](float share) {
        // Positions beyond the terrain take the nearest edge cell. With 4 cells, a share of 0.6
        // gives cell 2, and a share of 1 gives 4, held to 3.
        return size_t(std::clamp(RoundToInt(share * float(cells)), 0, cells - 1));
    };
    const size_t index = cell(local.z / terrain.size.y) * size_t(terrain.alphaMapSize) + cell(local.x / terrain.size.x);

    std::vector<SurfaceStrength> surfaces;
    for (size_t layer = 0; layer < terrain.layerNames.size(); ++layer) {
        const SurfaceFootstep surface = SurfaceOf(terrain.layerNames[layer]);
        if (surface == SurfaceFootstep::Undefined) {
            Log::Error("Surface undefined");
        } else {
            // The weights of one cell lie side by side: with 3 layers, layer 1 of cell 5 is entry
            // 16.
            surfaces.push_back({surface, terrain.alphaMap.at(index * terrain.layerNames.size() + layer)});
        }
    }
    return surfaces;
}

}  // namespace game
