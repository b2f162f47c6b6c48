#pragma once

#include "app/Prelude.h"
#include "engine/ui/UiFwd.h"

namespace game {

class SkillWidget;

/// The run's wood, stone and gold beside a skill's price in them. No screen uses it at present.
class UpgradePriceWidget : public Component {
public:
    Text* inventoryWoodAmount = nullptr;
    Text* inventoryMetalAmount = nullptr;
    Text* inventoryGoldAmount = nullptr;
    Text* woodPriceAmount = nullptr;
    Text* metalPriceAmount = nullptr;
    Text* goldPriceAmount = nullptr;

    void OnWidgetSelected(const SkillWidget& node) const;
    void OnCreate() override;

private:
    void RefreshAmounts() const;
};

}  // namespace game
