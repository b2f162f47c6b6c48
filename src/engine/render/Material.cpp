/*
 * Reads and writes a material's numbers by name. Both accessors go through one table from names to
 * member pointers, so a new name needs only a line there.
 */
#include "engine/render/Material.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

float Material::*FieldNamed(NameId name) {
    if (name == "_Opacity") return &Material::opacity;
    if (name == "_DissolveProgress") return &Material::dissolveProgress;
    if (name == "_Emission_Power") return &Material::emissionPower;
    if (name == "_FlashProgress") return &Material::flashProgress;
    Log::Error("A material has no value of that name");
    return nullptr;
}

}  // namespace

void Material::SetFloat(NameId name, float value) {
    // An unknown name changes nothing here, and reads as 0 in GetFloat.
    if (const auto field = FieldNamed(name)) this->*field = value;
}

float Material::GetFloat(NameId name) const {
    const auto field = FieldNamed(name);
    return field ? this->*field : 0;
}

}  // namespace engine
