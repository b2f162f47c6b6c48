/*
 * Shows a chosen gun on its page: the gun is kept first and announced last, so listeners find the
 * page already up to date.
 */
#include "screens/prerun/GamePrepareWeaponSelection.h"

#include "app/data/GunConfig.h"
#include "engine/ui/Text.h"
#include "screens/prerun/ModelSetters.h"

namespace game {

int GamePrepareWeaponSelection::SelectedWeaponIndex() const { return IndexOf(SelectedGunConfig); }

void GamePrepareWeaponSelection::Present(LoadoutItem item) {
    SelectedGunConfig = item.gun;
    gunDescription->SetKey(item.gun->description);
    gunModelSetter->SetGunModel(item.gun);
    OnGunSelected.Raise(item.gun);
}

}  // namespace game
