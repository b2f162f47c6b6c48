#pragma once

#include "app/frame/SingletonMono.h"
#include "engine/platform/Platform.h"

namespace game::kelmora::UI {

/// The place of a currency and profile header. It shows nothing yet.
class Header : public SingletonMono<Header> {
public:
    static constexpr int MAX_PLAYER_LEVEL = 49;

    /// True when there is no network.
    static bool checkInternet() { return !Use<Platform>().networkReachable; }
    void UpdateInfoUser() {}
    void UpdateEnergyUI() {}
    void ShowShopGold() {}
    void ShowShopGem() {}
    void ShowProfilePanel() {}
    void ShowDna() {}
    void HideDna() {}
};

}  // namespace game::kelmora::UI
