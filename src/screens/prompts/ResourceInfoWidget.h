#pragma once

#include "app/Prelude.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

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
