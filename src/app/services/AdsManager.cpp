/*
 * Passes advertisements between the game and AdProvider and reports their steps to the analytics.
 * InitAds comes first; once the provider says it is initialized, the rewarded unit gets its
 * listeners and its first load, while interstitials wait for RequestInterstitial. A showing stores
 * its callbacks and the place it was asked from, and the provider's later notifications read them.
 * Both kinds share that place, so it belongs to the latest showing. After a showing is hidden or
 * fails, the next advertisement is loaded.
 */
#include "app/services/AdsManager.h"

#include "app/frame/Async.h"
#include "app/services/AnalyticsManager.h"
#include "app/services/PlatformHelpers.h"
#include "engine/platform/AdProvider.h"
#include "engine/platform/Platform.h"

namespace game {
namespace {

constexpr int kLongestRetryExponent = 6;  // 64 seconds
constexpr double kOneDay = 24 * 60 * 60;
constexpr double kInterstitialPause = 30;

AnalyticsManager& Analytics() { return *AnalyticsManager::instance; }

void Report(std::string_view eventName, std::string_view adsType) {
    Analytics().LogEvent(eventName, {{"adsType", adsType}});
}

// Empties the stored callback before calling it, so that a repeated notification does not call it
// twice and a callback that starts another showing can store a new one without losing it. An empty
// callback is skipped.
void CallOnce(Callback& callback) {
    if (const Callback taken = std::exchange(callback, {})) taken();
}

/// Hears only the notifications about one unit.
template <class Handler>
void Listen(AdProvider::Notification& notification, const Object* owner, const std::string& unit, Handler handler) {
    // The unit is held by reference, so it has to outlive the subscription; the callers pass
    // members of the owner.
    notification.Subscribe(owner, [&unit, handler](const std::string& about) {
        if (about == unit) handler();
    });
}

}  // namespace

Ref<AdsManager> AdsManager::instance;

AdsManager::AdsManager()
    : videoID(EMBERWAKE_AD_REWARDED_UNIT),
      interID(EMBERWAKE_AD_INTERSTITIAL_UNIT),
      bannerID(EMBERWAKE_AD_BANNER_UNIT) {}

void AdsManager::OnCreate() {
    if (!instance) instance = this;
    KeepAcrossScenes(*gameObject);
}

void AdsManager::InitAds() {
    auto& provider = Use<AdProvider>();
    // Subscribed before Start, so that a notification raised during Start is heard too.
    provider.OnInitialized.Subscribe(this, [this] {
        isInitialize = true;
        RequestRewardVideo();
    });
    provider.OnRevenuePaid.Subscribe(this, &AdsManager::OnRevenuePaid);
    provider.Start(EMBERWAKE_AD_SDK_KEY);
    // Set a day back so that neither pause holds up the first interstitial: the difference begins
    // at 86400 seconds, far above 30.
    lastTimeCloseInter = lastTimeCloseReward = Time::UnscaledNow() - kOneDay;
    interstitial_delay = interstitial_rv_delay = kInterstitialPause;
}

void AdsManager::KeepLoaded(const std::string& unit, std::string_view adsType, int& attempt) {
    auto& provider = Use<AdProvider>();
    Report("LoadAds", adsType);
    // The attempt count is a member held by reference, shared by both listeners; a successful load
    // puts the next wait back to 2 seconds.
    Listen(provider.OnLoaded, this, unit, [adsType, &attempt] {
        Report("LoadedAds", adsType);
        attempt = 0;
    });
    Listen(provider.OnLoadFailed, this, unit, [this, &unit, adsType, &attempt] {
        Report("LoadFailAds", adsType);
        // The count is raised first, so the waits run 2, 4, 8 and so on: the first failure gives 1
        // << 1 = 2, the seventh 1 << min(7, 6) = 64, where it stays. The limit also keeps the
        // shift within an int.
        const int wait = 1 << std::min(++attempt, kLongestRetryExponent);
        Async::DelayScaledTime(this, float(wait), [&unit] { Use<AdProvider>().Load(unit); });
    });
    provider.Load(unit);
}

void AdsManager::RequestRewardVideo() {
    auto& provider = Use<AdProvider>();
    KeepLoaded(videoID, "Video", rewardedRetryAttempt);
    Listen(provider.OnDisplayFailed, this, videoID, [this] {
        Analytics().OnRewardAdsFail(menu, buttonName);
        earnReward = false;
        LoadRewardedAd();
    });
    Listen(provider.OnRewarded, this, videoID, [this] {
        CallOnce(rewardAdsRewardedCallback);
        earnReward = true;
        Analytics().OnRewardAdsSuccess(menu, buttonName);
        // The pause before an interstitial runs from the reward, and a video closed without one
        // does not start it.
        lastTimeCloseReward = Time::UnscaledNow();
    });
    Listen(provider.OnHidden, this, videoID, [this] {
        Report("CloseAds", "Video");
        CallOnce(rewardAdsCloseCallback);
        LoadRewardedAd();
        // ShowRewardVideo clears earnReward and OnRewarded sets it, so the reward has to be
        // notified before the hiding for the video not to count as skipped.
        if (!earnReward) Analytics().OnRewardAdsSkip();
    });
}

void AdsManager::LoadRewardedAd() const { Use<AdProvider>().Load(videoID); }

bool AdsManager::isRewardVideoAvaiable() const { return isInitialize && Use<AdProvider>().IsReady(videoID); }

void AdsManager::ShowRewardVideo(std::string_view location, std::string_view button, Callback rewardedCallback,
                                 Callback closeCallback, const Callback& /*loadFailCallback*/) {
    if (!Use<AdProvider>().IsReady(videoID)) {
        if (Use<Platform>().kind != PlatformKind::Android) return;
        // The false selects the overload without parameters and lets the event reach GameAnalytics
        // as well.
        Analytics().LogEvent("ad_rv_not_available", false);
        ZorvanUtils::showToastOnUiThread("No ad available!");
        return;
    }
    Report("ShowAds", "Video");
    // Everything the listeners read is stored before Show, as a notification may come while Show
    // is still running.
    rewardAdsCloseCallback = std::move(closeCallback);
    rewardAdsRewardedCallback = std::move(rewardedCallback);
    menu = location;
    buttonName = button;
    Analytics().OnRewardAdsClick(menu, buttonName);
    earnReward = false;
    Use<AdProvider>().Show(videoID);
}

void AdsManager::RequestInterstitial() {
    auto& provider = Use<AdProvider>();
    KeepLoaded(interID, "Interstitial", interstitialRetryAttempt);
    Listen(provider.OnHidden, this, interID, [this] {
        Report("AdsClose", "Interstitial");
        // Taken before the callback, so that an interstitial asked for from within it falls into
        // the pause and only calls back.
        lastTimeCloseInter = Time::UnscaledNow();
        CallOnce(interCallback);
        Use<AdProvider>().Load(interID);
        Analytics().OnInterAdsSucess(menu, buttonName);
    });
    // The callback runs here too, so the caller can go on without a showing; the closing time
    // stays as it was, so no pause begins.
    Listen(provider.OnDisplayFailed, this, interID, [this] {
        Analytics().OnInterAdsFail(menu, buttonName);
        CallOnce(interCallback);
        Use<AdProvider>().Load(interID);
    });
}

bool AdsManager::isInterstalAdsReady() const { return Use<AdProvider>().IsReady(interID); }

void AdsManager::ShowInterstitialAds(std::string_view location, std::string_view button, Callback closeCallback) {
    const double now = Time::UnscaledNow();
    // A difference of exactly the delay is still too soon: with 30 seconds, a closing at 100 holds
    // back requests up to and including 130.
    if (now - lastTimeCloseInter <= interstitial_delay || now - lastTimeCloseReward <= interstitial_rv_delay) {
        CallOnce(closeCallback);
        return;
    }
    menu = location;
    buttonName = button;
    interCallback = std::move(closeCallback);
    Analytics().OnInterAdsShow(menu, buttonName);
    Use<AdProvider>().Show(interID);
}

// Only reports; clearing showBanner makes the next OnBannerLoaded report a showing again.
void AdsManager::RequestBanner() {
    Report("LoadAds", "banner");
    showBanner = false;
}

void AdsManager::OnBannerLoaded() {
    Analytics().OnBannerShow();
    // Later loads of the same banner find showBanner set and do not report another showing.
    if (!std::exchange(showBanner, true)) ShowBanner();
}

void AdsManager::ShowBanner() { Report("ShowAds", "Banner"); }

void AdsManager::HideBanner() { Report("HideAds", "Banner"); }

void AdsManager::OnRevenuePaid(const AdRevenue& revenue) const {
    const std::string dollars = fmt::format("{}", revenue.dollars);
    Analytics().LogEvent("ad_impression", {{"ad_platform", AdProvider::kNetworkName},
                                           {"ad_source", revenue.network},
                                           {"ad_unit_name", revenue.unit},
                                           {"ad_format", revenue.format},
                                           {"value", dollars},
                                           {"currency", "USD"}});
    Log::Info("Advertisement revenue for {}", revenue.unit);
    // A unit that is neither the rewarded nor the interstitial one is reported as a banner.
    const char* adType = revenue.unit == interID ? "interstitial" : "banner";
    Use<GameAnalytics>().AdRevenueEvent(revenue.unit == videoID ? "rewarded" : adType, AdProvider::kNetworkName,
                                        revenue.unit, dollars);
}

}  // namespace game
