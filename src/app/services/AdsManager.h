#pragma once

#include <string>
#include <string_view>

#include "app/Prelude.h"

namespace engine {
struct AdRevenue;
}

namespace game {

/// Loads, shows and reports advertisements. The game only uses the rewarded kind, for the shop's free pack.
class AdsManager : public Component {
public:
    /// There from boot on.
    static Ref<AdsManager> instance;

    std::string videoID;
    std::string interID;
    std::string bannerID;

    AdsManager();
    /// Called by the analytics service once its check has succeeded.
    void InitAds();

    /// Without a loaded advertisement no callback is called, and Android shows a toast. `loadFailCallback` never is.
    void ShowRewardVideo(std::string_view location, std::string_view button, Callback rewardedCallback,
                         Callback closeCallback = {}, const Callback& loadFailCallback = {});
    bool isRewardVideoAvaiable() const;
    void RequestAds() { RequestRewardVideo(); }

    void RequestInterstitial();
    /// Too soon after the last advertisement, it only calls the callback.
    void ShowInterstitialAds(std::string_view location, std::string_view button, Callback closeCallback);
    bool isInterstalAdsReady() const;

    void RequestBanner();
    void OnBannerLoaded();
    static void ShowBanner();
    static void HideBanner();
    void ShowAppOpenAds() {}

    void OnCreate() override;

private:
    void RequestRewardVideo();
    void LoadRewardedAd() const;
    /// Loads the unit, and tries again after each failure with a doubling wait in game time.
    void KeepLoaded(const std::string& unit, std::string_view adsType, int& attempt);
    void OnRevenuePaid(const AdRevenue& revenue) const;

    bool isInitialize = false;
    bool showBanner = false;
    bool earnReward = false;
    int interstitialRetryAttempt = 0;
    int rewardedRetryAttempt = 0;
    Callback rewardAdsCloseCallback;
    Callback rewardAdsRewardedCallback;
    Callback interCallback;
    /// Where the current showing was asked for.
    std::string menu;
    std::string buttonName;
    // Real seconds.
    double lastTimeCloseInter = 0;
    double lastTimeCloseReward = 0;
    double interstitial_delay = 45;
    double interstitial_rv_delay = 45;
};

}  // namespace game
