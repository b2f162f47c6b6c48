/*
 * Places an authored piece in two steps. CanSpawn moves it and asks its tiles whether they lie on
 * empty cells; Spawn then activates it, and the tiles claim their cells.
 */
#include "world/map/MapChunk.h"

#include "app/frame/Async.h"
#include "world/map/UnlockableChunk.h"

namespace game {

void MapChunk::GatherChunks() {
    UnlockableChunks = gameObject->GetAllInChildren<UnlockableChunk>(Search::IncludeInactive);
}

bool MapChunk::CanSpawn(Vec3 position, Quat rotation) {
    if (UnlockableChunks.empty()) GatherChunks();
    gameObject->SetPose(position, rotation);
    return std::all_of(UnlockableChunks.begin(), UnlockableChunks.end(),
                       [](const UnlockableChunk* tile) { return tile->CanSpawn(); });
}

void MapChunk::Spawn() {
    gameObject->SetActive(true);
    for (UnlockableChunk* tile : UnlockableChunks) {
        // This must precede the lock: it gathers nodes under the content, which SetLocked switches
        // off.
        tile->Spawn();
        if (unlockedByDefault) {
            tile->SetUnlocked(false);
        } else {
            Async::SkipFrame(tile, [tile] { tile->SetLocked(); });
        }
    }
}

}  // namespace game
