#pragma once

#include <string>

#include "app/Prelude.h"

namespace game {

namespace ZorvanUtils {
void showToastOnUiThread(std::string toastContent);
}

/// Counts five advertisement gifts, which come back a day after the last was taken. Nothing offers them yet.
class GiftManager : public Component {
public:
    static Ref<GiftManager> instance;
    int countAds = 0;

    bool CheckGift() const { return countAds > 0; }
    void GetGift();

    void OnCreate() override;
    void OnFirstFrame() override;
};

/// Works out a reward for the time away. Nothing pays it yet.
class OfflineManager : public System {
public:
    static OfflineManager& getInstance() { return Use<OfflineManager>(); }
    int offlineReward = 0;

    void Init();
};

}  // namespace game
