#pragma once

#include <vector>

#include "app/Prelude.h"

namespace engine {
class MeshRenderer;
struct Material;
}  // namespace engine

namespace game {

class MapChunkWidget;
class ResourceBehaviour;

/// One hexagonal tile. It lies under a cover until it is bought with souls.
class UnlockableChunk : public Component {
public:
    bool CanSpawn() const;
    /// Claims its cell, readies its nodes and rolls its price.
    void Spawn();
    void SetLocked() const;
    void SetUnlocked(bool playEffect);
    /// Null sends the present prompt back to its pool.
    void SetWidget(MapChunkWidget* widget);

    GameObject* unlockEffect = nullptr;
    Collider* lockedCollider = nullptr;
    GameObject* lockedObject = nullptr;
    GameObject* content = nullptr;
    std::vector<GameObject*> enemySpawnPoints;
    std::vector<GameObject*> chestSpawnPoints;
    /// It can never be bought.
    bool comingSoon = false;
    /// The cover's material; it lives as long as the tile.
    Material* material = nullptr;
    std::vector<ResourceBehaviour*> resourceBehaviours;

    float UnlockProgress = 0;  // 0 to 1
    bool IsUnlocked = false;
    Ref<MapChunkWidget> mapChunkWidget;
    int UnlockPrice = 0;  // souls
    Event<UnlockableChunk&> OnUnlocked;

    void OnCreate() override;

private:
    void SetupResources();
    int SetUnlockPrice() const;
    void DropGold() const;

    MeshRenderer* meshRenderer = nullptr;
};

}  // namespace game
