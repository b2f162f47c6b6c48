#pragma once

#include "app/Prelude.h"
#include "app/data/Enums.h"
#include "engine/ui/UiFwd.h"

namespace game {

/// The sum of a counter's latest gains, shown beside it.
class ResourceIncreasePopup : public Component {
public:
    RectTransform* rectTransform = nullptr;
    CanvasGroup* canvasGroup = nullptr;
    Text* amountText = nullptr;
    ResourceType resourceType{};

    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    void OnAmountAdded(int amount);

    int currentAmount = 0;
    float disappearTimer = 0;  // real seconds
    bool hiding = false;
};

}  // namespace game
