/*
 * Gives Bullet zeroed memory from free lists, one for each size class. Freed small blocks go back
 * on their list rather than to the system; larger ones pass through to calloc and free.
 */
#include "engine/physics/BulletMemory.h"

#include <LinearMath/btAlignedAllocator.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace engine {
namespace {

constexpr size_t kSizeStep = 64;
// The address sanitizer must see each block's real life.
constexpr size_t kSizeClasses = __has_feature(address_sanitizer) ? 0 : 16;

/// Stands before the memory that Bullet gets.
struct alignas(16) Header {
    // Free gets only a pointer, so the class has to travel with the block.
    size_t sizeClass;
    Header* nextFree;
};

std::array<Header*, kSizeClasses> freeBlocks{};

void* Allocate(size_t size) {
    // Sizes 64 to 127 share class 1, whose blocks hold 128 bytes, so any block on a list fits any
    // request of its class. Requests from 1024 bytes up are not pooled.
    const size_t sizeClass = size / kSizeStep;
    Header* block = nullptr;
    if (sizeClass < freeBlocks.size() && freeBlocks[sizeClass]) {
        block = std::exchange(freeBlocks[sizeClass], freeBlocks[sizeClass]->nextFree);
        std::memset(block + 1, 0, size);  // as Bullet's own allocator leaves it
    } else {
        block = static_cast<Header*>(std::calloc(1, sizeof(Header) + (sizeClass + 1) * kSizeStep));
        if (!block) return nullptr;
        block->sizeClass = sizeClass;
    }
    return block + 1;
}

void Free(void* memory) {
    Header* block = static_cast<Header*>(memory) - 1;
    if (block->sizeClass < freeBlocks.size()) {
        block->nextFree = std::exchange(freeBlocks[block->sizeClass], block);
    } else {
        std::free(block);
    }
}

}  // namespace

void RecycleBulletMemory() { btAlignedAllocSetCustom(Allocate, Free); }

}  // namespace engine
