/*
 * Keeps the authored emission rate of a pooled particle system, so that stopping it during one use
 * leaves the next use unaffected.
 */
#include "world/resources/ResourceEffects.h"

#include "engine/particles/ParticleSystem.h"

namespace game {

void PineLeafesFallingVFX::OnCreate() {
    leaves = gameObject->GetInChildren<ParticleSystem>();
    emissionRate = leaves->style.rate;
}

void PineLeafesFallingVFX::OnEnable() { leaves->SetEmissionRate(emissionRate); }

void PineLeafesFallingVFX::StopEmmition() const { leaves->SetEmissionRate(0); }

}  // namespace game
