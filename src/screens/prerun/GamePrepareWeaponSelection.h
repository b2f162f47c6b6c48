#pragma once

#include "screens/prerun/LoadoutPage.h"

namespace game {

class GunModelSetter;

/// The gun page. It holds the run's gun for as long as the scene lasts.
class GamePrepareWeaponSelection : public LoadoutPage {
public:
    GamePrepareWeaponSelection() : LoadoutPage("SelectedWeaponIndex") {}

    Text* gunDescription = nullptr;
    GunModelSetter* gunModelSetter = nullptr;
    /// Null until the pre-run screen first shows its main page.
    const GunConfig* SelectedGunConfig = nullptr;
    Event<const GunConfig*> OnGunSelected;

    /// The index of SelectedGunConfig, also when that gun was taken into the run without being equipped.
    int SelectedWeaponIndex() const;
    LoadoutItem SelectedItem() const override { return SelectedGunConfig; }

protected:
    void Present(LoadoutItem item) override;
};

}  // namespace game
