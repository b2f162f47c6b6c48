#pragma once

#include "engine/core/Math.h"
#include "engine/core/NameId.h"

namespace engine {

enum class Shading : uint8_t {
    Lit,       // lit and shadowed; see-through once opacity or the colour's alpha is below 1
    Unlit,     // its colours as they are, by day and night; see-through in the same way
    Additive,  // adds light to what is behind it
    Water,     // lit, with moving ripples and glints; one big flat quad is enough
};

/// How one renderer is drawn. Each has its own, and differing values cost no extra draw calls.
struct Material {
    Shading shading = Shading::Lit;
    /// Multiplies the vertex colours.
    Color color = kWhite;
    /// Multiplies `color`, and may exceed 1: for a surface whose tints are all very dark.
    float colorGain = 1;
    /// Added after the gain, to bring those tints closer together.
    float colorLift = 0;
    /// "_Opacity".
    float opacity = 1;
    /// "_DissolveProgress": burns holes with glowing edges. Nothing is left at 0.8.
    float dissolveProgress = 0;
    /// "_Emission_Power": scales the glow of the mesh's glowing vertices, and adds this much of emissionColor.
    float emissionPower = 1;
    Color emissionColor = kBlack;
    /// "_FlashProgress": 0 to 1, towards flashColor.
    float flashProgress = 0;
    Color flashColor = kWhite;
    /// A pale edge light, 0 to 1, that keeps a figure readable in the dark.
    float rim = 0;
    /// A skinned figure shows in this colour through tall scenery that hides it. No alpha means never.
    Color ghostColor{0, 0, 0, 0};
    /// Its ghost shows through other figures as well, and outlines it in the dark.
    bool standsOut = false;

    /// By the quoted names above. Any other name is logged as an error.
    void SetFloat(NameId name, float value);
    float GetFloat(NameId name) const;
};

}  // namespace engine
