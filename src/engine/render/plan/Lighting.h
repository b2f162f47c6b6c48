#pragma once

#include "engine/render/plan/ViewPlan.h"

namespace engine {

class Camera;

/// Each fills in the light of a view whose camera part is already set.
void LightWorld(ViewPlan& view, const Camera& camera);
void LightStudio(ViewPlan& view);

}  // namespace engine
