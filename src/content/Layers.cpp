/*
 * Fills the matrix of layer pairs from shared groups of layers, so a layer added to a group
 * reaches the rows built on it. The layers that block one another come first, then the pairs that
 * trigger.
 */
#include "content/Layers.h"

#include "app/Prelude.h"
#include "app/frame/Constants.h"
#include "engine/physics/Physics.h"

namespace game::content {

void SetUpLayers() {
    using namespace layers;
    constexpr LayerMask kFloors = MaskOf(Constants::GROUND, Constants::MOSS, Constants::WOOD_PLANKS);
    constexpr LayerMask kNodes = MaskOf(Constants::WOOD, Constants::ROCK);
    constexpr LayerMask kScenery = kFloors | kNodes | MaskOf(kProp);
    // Moss, planks and props are not in this mask, so shots raise no trigger on them although
    // those layers stop bodies.
    constexpr LayerMask kShootable = kNodes | MaskOf(Constants::GROUND, Constants::ENEMY);

    Physics::SetBlocking(Constants::PLAYER, kScenery | MaskOf(Constants::LOCKED_CHUNK, kCoast));
    Physics::SetBlocking(Constants::ENEMY, kScenery);
    Physics::SetBlocking(Constants::PICKABLE_MATERIAL, kFloors);
    Physics::SetBlocking(kDynamite, kScenery);

    Physics::SetTriggering(kProjectile, kShootable);
    Physics::SetTriggering(kThrownShot, kShootable | MaskOf(Constants::PLAYER));
    Physics::SetTriggering(kPlayerSensor, MaskOf(Constants::PLAYER));
    Physics::SetTriggering(kEnemySensor, MaskOf(Constants::ENEMY_CONTROLLER));
    Physics::SetTriggering(kFadeBox, MaskOf(kPlayerProbe));
}

}  // namespace game::content
