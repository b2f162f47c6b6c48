/*
 * Adds a ribbon renderer and then the rope behaviour to the drop's own object, and ties the rope
 * back to the drop.
 */
#include "content/templates/player/Rope.h"

#include "combat/player/GraplingRope.h"
#include "content/models/Palette.h"
#include "engine/render/LineRenderer.h"
#include "world/resources/ResourceDropBehaviour.h"

namespace game::content {

void AddRope(ResourceDropBehaviour& drop) {
    constexpr float kWidth = 0.13F;
    drop.gameObject->Add<LineRenderer>(RibbonStyle{.startWidth = kWidth,
                                                   .endWidth = kWidth,
                                                   .startColor = palette::kCream,
                                                   .endColor = palette::kWoodLight,
                                                   .lit = true});
    auto& rope = drop.gameObject->Add<GraplingRope>();
    rope.resourceDrop = &drop;
    // The pairs rise from 0 to a peak of 1 at 0.3 and fall back to 0 at 1, so the effect vanishes
    // at both ends.
    rope.affectCurve = {{0, 0}, {0.3F, 1}, {1, 0}};
}

}  // namespace game::content
