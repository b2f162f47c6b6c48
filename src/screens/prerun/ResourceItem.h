#pragma once

#include <string>

#include "app/Prelude.h"
#include "engine/ui/UiFwd.h"

namespace game {

/// The shop's pack of coins, paid for by watching an advertisement.
class ResourceItem : public Component {
public:
    enum class PACK_TYPE { ADS };

    Button* button = nullptr;
    /// Shows the number of coins, and so decides it: a plain whole number.
    Text* quantity = nullptr;
    Text* priceText = nullptr;
    Image* iconAdsPrice = nullptr;
    std::string skuID;
    PACK_TYPE currentType = PACK_TYPE::ADS;

    void OnBuyPack();
    void OnFirstFrame() override;

private:
    void Grant() const;
};

}  // namespace game
