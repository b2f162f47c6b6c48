#pragma once

#include "playtest/Terrain.h"

namespace game::playtest {

/// Where to run at night: of the eight ways that keys can steer and standing still, the safest for the next second.
Vec3 SafestHeading(const Terrain& terrain, Vec3 currentHeading);

}  // namespace game::playtest
