#include "screens/prompts/ResourceInfoWidget.h"

#include "screens/hud/HudKit.h"

namespace game {
namespace {

void Flash(Graphic& graphic) {
    KillTweens(&graphic);
    TweenColor(graphic, App::Database->red, 0.12F).SetEase(Ease::InSine).InRealTime().OnComplete([&graphic] {
        TweenColor(graphic, kWhite, 0.2F).SetEase(Ease::InSine).InRealTime();
    });
}

}  // namespace

void ResourceInfoWidget::SetResourceAmount(int amount) const { amountText->SetNumber(amount); }

void ResourceInfoWidget::FlashRed() const {
    Flash(*amountText);
    Flash(*resourceImage);
}

}  // namespace game
