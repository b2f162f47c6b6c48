#pragma once

#include <cstdint>

namespace engine {

/// What sprites, decals and particles look like. They are worked out for each pixel, so they are sharp at any size.
enum class SpriteShape : uint8_t {
    Disc,
    SoftDisc,  // a glow, fading from the middle
    Puff,      // a disc with a blurred edge
    Ring,
    SoftRing,
    Rectangle,
    Frame,
    Diamond,
    Star,   // four points
    Spark,  // a soft diamond, to be stretched
};

enum class Facing : uint8_t {
    Camera,
    Ground,    // flat, with its height along the object's forward
    Object,    // in the object's x-y plane
    Upright,   // stands on its middle and turns about the vertical to the camera
    Velocity,  // particles only: its height lies along its flight
};

}  // namespace engine
