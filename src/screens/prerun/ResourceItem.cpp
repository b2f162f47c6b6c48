/*
 * Grants a pack of coins once its advertisement has been watched. A click asks for the video,
 * whose callback leads to Grant; that reads the amount from the label, adds it to the record,
 * saves and lets the dialog refresh.
 */
#include "screens/prerun/ResourceItem.h"

#include <charconv>

#include "app/frame/App.h"
#include "app/saves/DataManager.h"
#include "app/services/AdsManager.h"
#include "app/services/AnalyticsManager.h"
#include "engine/ui/Ui.h"
#include "screens/prerun/GamePrepareDialog.h"

namespace game {

void ResourceItem::OnFirstFrame() {
    button->OnClick.Subscribe(this, &ResourceItem::OnBuyPack);
    iconAdsPrice->gameObject->SetActive(true);
    priceText->SetText("FREE");
}

void ResourceItem::OnBuyPack() {
    AnalyticsManager::instance->OnButtonClick("IAP_" + skuID);
    // The video outlives the click, so the callback holds a Ref and grants nothing if the pack has
    // gone meanwhile.
    AdsManager::instance->ShowRewardVideo("Shop", "FreeCoin", [pack = Ref<ResourceItem>(this)] {
        if (pack) pack->Grant();
    });
}

void ResourceItem::Grant() const {
    const std::string& written = quantity->GetText();
    const char* end = written.data() + written.size();
    int amount = 0;
    const auto [stop, error] = std::from_chars(written.data(), end, amount);
    // The whole label must be the number: "500" grants 500, while "1,000" stops at the comma and
    // is refused, as are a negative amount and one too large for an int.
    if (error != std::errc() || stop != end || amount < 0) {
        Log::Error("The quantity of pack {} is no whole number: \"{}\"", skuID, written);
        return;
    }
    App::gameSaveData.collectedCoins += amount;
    AnalyticsManager::instance->AddSoftCurrency(amount);
    // Saved after the coins are added, so that the reward is in the written record.
    DataManager::SaveData(App::gameSaveData);
    GamePrepareDialog::Find()->OnResourceAmountChanged();
}

}  // namespace game
