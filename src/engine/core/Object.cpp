/*
 * Hands each Object a slot in the shared table and recycles slots of destroyed ones, raising the
 * generation so that older Refs to a reused slot read null.
 */
#include "engine/core/Object.h"

#include <cxxabi.h>

#include <cstdlib>

namespace engine {
namespace {
constinit std::vector<uint32_t> freeSlots;
}

constinit std::vector<Object::Slot> Object::slots;

Object::Object() {
    if (freeSlots.empty()) {
        // The first object gets slot 1, because Ref treats 0 as null.
        slot = std::max(uint32_t(slots.size()), 1U);
        slots.resize(slot + 1);
    } else {
        slot = freeSlots.back();
        freeSlots.pop_back();
    }
    slots[slot].object = this;
}

Object::~Object() {
    slots[slot] = {nullptr, slots[slot].generation + 1};
    freeSlots.push_back(slot);
}

std::string ClassName(const std::type_info& type) {
    char* full = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
    const std::string name = full ? full : type.name();
    std::free(full);
    // Without a colon npos + 1 wraps to 0 and keeps the whole name.
    return name.substr(name.rfind(':') + 1);
}

}  // namespace engine
