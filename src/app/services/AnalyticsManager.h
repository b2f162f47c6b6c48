#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "app/Prelude.h"
#include "engine/platform/Analytics.h"

namespace game {

/// Turns what happens in the game into named events for the two analytics back-ends, and keeps lifetime counters.
class AnalyticsManager : public Component {
public:
    using Text = std::string_view;
    using Parameters = std::initializer_list<AnalyticsParameter>;

    /// There from boot on.
    static Ref<AnalyticsManager> instance;
    /// Whatever chapter is played, events report these two and LevelId.
    static constexpr Text kGameMode = "Main";
    static constexpr Text kDifficulty = "Easy";
    /// The highest unlocked chapter, in decimal.
    static std::string LevelId();

    /// True once the app-analytics dependency check has succeeded; until then that back-end gets no events.
    bool isInited = false;
    int bundleVersionCode = 1;
    std::string currentScene;

    void LogEvent(Text eventName, Parameters eventParameters);
    /// An event without parameters; dropped until isInited.
    void LogEvent(Text eventName, bool skipGameAnalytics);

    void OnButtonClick(Text name) { LogEvent("button_click", {{"ui_name", name}}); }
    void OnPopupShow(Text name) { LogEvent("popup_show", {{"ui_name", name}}); }
    void OnPopupClose(Text name) { LogEvent("popup_close", {{"ui_name", name}}); }
    void OnTutorialStart(Text name) { LogEvent("tutorial_start", {{"tutorial_name", name}}); }
    void OnTutorialEnd(Text name) { LogEvent("tutorial_end", {{"tutorial_name", name}}); }
    void OnUnlockItem(Text itemName) { LogEvent("unlock_item", {{"item_name", itemName}}); }
    void OnPrepareLevel(Text levelID) { LogEvent("prepare_level", {{"level_id", levelID}}); }
    void OnPurchaseItem(Text itemID, Text price);
    void OnResourceChange(Text currencyType, Text changeType, int changeValue, Text changeReason);
    void OnSplashToHome();

    void OnStartLevel(Text levelID, Text gameMode = kGameMode, Text difficult = kDifficulty);
    void OnLevelWin(Text levelID, Text gameMode = kGameMode, Text difficult = kDifficulty);
    void OnLevelLose(Text levelID, Text gameMode = kGameMode, Text difficult = kDifficulty);
    void OnEndLevel(Text levelID, Text result, Text gameMode = kGameMode, Text difficult = kDifficulty);
    void OnIngameDie(Text levelID, Text gameMode = kGameMode, Text difficult = kDifficulty);
    void OnIngameAction(Text levelID, Text action);
    void OnWaveStartDay(int level, int wave) { LogWave("wave_start_day", level, wave); }
    void OnWaveStartNight(int level, int wave) { LogWave("wave_start_night", level, wave); }
    void OnWaveEnd(int level, int wave) { LogWave("wave_end", level, wave); }

    void OnRewardAdsClick(Text location, Text buttonName) { LogAd("ad_rv_click", location, buttonName); }
    void OnRewardAdsSuccess(Text location, Text buttonName);
    void OnRewardAdsFail(Text location, Text buttonName) { LogAd("ad_rv_fail", location, buttonName); }
    void OnRewardAdsSkip() { LogEvent("ad_rv_skip", false); }
    void OnInterAdsShow(Text location, Text buttonName) { LogAd("ad_interstitial_show", location, buttonName); }
    void OnInterAdsSucess(Text location, Text buttonName);
    void OnInterAdsFail(Text location, Text buttonName) { LogAd("ad_interstitial_fail", location, buttonName); }
    void OnBannerShow() { LogEvent("ad_banner_show", {{"location", currentScene}}); }
    void OnAdsRetry() { LogEvent("ad_retry", false); }

    void AddSoftCurrency(int amount) { Count("soft", "soft", amount); }
    void AddSoftCurrencyConsume(int amount);
    void AddHardCurrency(int amount) { Count("hard", "hard", amount); }
    void AddHardCurrencyConsume(int amount);
    void TrackCountUpgradeItem(int amount) { Count("upgrade_item_count", "upgrade_item_count", amount); }
    void TrackCountUpgradeCharacter(int amount) { Count("upgrade_character_count", "upgrade_character_count", amount); }
    void TrackCountChestOpened(int amount) { Count("chest_opened_count", "chest_opened_count", amount); }
    void TrackBestLevel(int bestLevel);
    void TrackSkillInGame(Text skillList) { Publish("skill_ingame", skillList); }
    /// Dropped until isInited.
    void SetUserProperty(Text name, Text value) const;

    void OnCreate() override;

private:
    void Init();
    void OnDependenciesChecked(bool available, Text status);
    /// Adds to the lifetime counter in the preferences, and publishes the sum.
    static void Count(Text key, Text property, int amount);
    static void Publish(Text property, Text value);
    void LogWave(Text eventName, int level, int wave);
    void LogAd(Text eventName, Text location, Text buttonName);
    void LogLevel(Text eventName, Text levelID, int retry, Text gameMode, Text difficult);

    std::string dataText;  // reused: every soul that is picked up makes an event
    int countAction = 0;
    int gameCount = 0;
    double lastPlay = 0;  // real seconds, as startTime
    double startTime = 0;
    bool isTrackedTimeToHome = false;
};

}  // namespace game
