#pragma once

#include "app/Prelude.h"
#include "engine/ui/UiFwd.h"

namespace game {

/// A price chip: an amount beside a resource's icon.
class ResourceInfoWidget : public Component {
public:
    Text* amountText = nullptr;
    Image* resourceImage = nullptr;

    void SetResourceAmount(int amount) const;
    void FlashRed() const;
};

}  // namespace game
