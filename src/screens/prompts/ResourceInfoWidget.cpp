/*
 * Writes a price into the number text and flashes that text and its icon red together.
 */
#include "screens/prompts/ResourceInfoWidget.h"

#include "app/controls/Refusal.h"
#include "engine/ui/Ui.h"

namespace game {

void ResourceInfoWidget::SetResourceAmount(int amount) const { amountText->SetNumber(amount); }

void ResourceInfoWidget::FlashRed() const {
    game::FlashRed(*amountText);
    game::FlashRed(*resourceImage);
}

}  // namespace game
