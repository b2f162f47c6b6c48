#pragma once

#include "world/resources/MinedResourceBehaviour.h"

namespace game {

/// A rock, with five models. It stays in place as rubble.
class StoneResourceBehaviour : public MinedResourceBehaviour {
public:
    void Init() override;
    void TakeHarvestDamage() override;
    void PlayDieAnimation(const Callback& onCompleted) override;
    void Die() override;

private:
    Routine DropStones();
};

}  // namespace game
