#pragma once

#include "app/frame/GameObjectPool.h"
#include "world/resources/MinedResourceBehaviour.h"

namespace game {

/// A scrap pile, with four models. It goes back to the chest pool once its last drop is thrown.
class ScrapResourceBehaviour : public MinedResourceBehaviour, public IPoolable {
public:
    void Init() override;
    void TakeHarvestDamage() override;
    void PlayDieAnimation(const Callback& onCompleted) override;
    void Die() override;

    GameObject* model = nullptr;

private:
    Routine DropScrap();
};

}  // namespace game
