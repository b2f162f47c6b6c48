/*
 * Sends the game's events, running totals and user properties to AppAnalytics and GameAnalytics.
 * The methods for single events gather parameters and hand them to one of the LogEvent overloads,
 * which strip spaces and write to the log. GameAnalytics starts in Init, while LogEvent leaves out
 * AppAnalytics until the dependency check has set isInited; events from before are not sent there
 * later. Retries and totals live in Preferences and so outlast a run. OnStartLevel has to come
 * before the other level calls, as it resets the clock and the action count they report.
 */
#include "app/services/AnalyticsManager.h"

#include "app/frame/App.h"
#include "app/services/AdsManager.h"
#include "engine/platform/Preferences.h"

namespace game {
namespace {

using std::to_string;

std::string WithoutSpaces(std::string_view text) {
    std::string result(text);
    std::erase(result, ' ');
    return result;
}

// Level id 3 gives "Level3". The stored retries hang on this text, so another prefix would lose
// the counts so far.
std::string RetryKey(std::string_view levelID) { return "Level" + std::string(levelID); }

/// How often the level was started before its current start.
int Retries(std::string_view levelID) { return Use<Preferences>().GetInt(RetryKey(levelID)); }

// The time passed in has to come from Time::UnscaledNow as well. The result has three decimals, so
// 12.3456 becomes "12.346".
std::string SecondsSince(double time) { return fmt::format("{:.3f}", Time::UnscaledNow() - time); }

void SendWithoutSpaces(std::string_view name, AnalyticsManager::Parameters parameters) {
    const auto spaced = [](const AnalyticsParameter& each) {
        return each.name.find(' ') != std::string_view::npos || each.value.find(' ') != std::string_view::npos;
    };
    // Without a space anywhere the parameters go on as they are, and no text is copied.
    if (std::ranges::none_of(parameters, spaced)) return Use<AppAnalytics>().LogEvent(name, parameters);

    std::vector<std::string> texts;
    std::vector<AnalyticsParameter> compact;
    // Each parameter needs two places, its name and its value, so 3 parameters reserve 6. Growing
    // beyond that would move the strings and leave the earlier entries of compact pointing at
    // freed memory.
    texts.reserve(2 * parameters.size());  // `compact` points into it
    compact.reserve(parameters.size());
    for (const AnalyticsParameter& each : parameters) {
        compact.push_back(
            {texts.emplace_back(WithoutSpaces(each.name)), texts.emplace_back(WithoutSpaces(each.value))});
    }
    Use<AppAnalytics>().LogEvent(name, compact);
}

}  // namespace

Ref<AnalyticsManager> AnalyticsManager::instance;

std::string AnalyticsManager::LevelId() { return to_string(App::gameSaveData.unlockedDifficultyIndex); }

void AnalyticsManager::OnCreate() {
    // A second manager removes its own object and returns before Init, so the services are started
    // only once.
    if (instance) {
        Destroy(*gameObject);
        return;
    }
    instance = this;
    KeepAcrossScenes(*gameObject);
    startTime = Time::UnscaledNow();
    Init();
}

void AnalyticsManager::Init() {
    Use<GameAnalytics>().Start();
    Use<GameAnalytics>().StartPushNotifications();
    // Raised in memory by OnStartLevel and written back by OnEndLevel.
    gameCount = Use<Preferences>().GetInt("gameCount");
    Use<AppAnalytics>().CheckDependencies(
        this, [this](bool available, Text status) { OnDependenciesChecked(available, status); });
    Log::Info("Call reporter initialize");
}

void AnalyticsManager::OnDependenciesChecked(bool available, Text status) {
    // On failure isInited stays false, so LogEvent goes on without AppAnalytics, and InitAds is
    // not called.
    if (!available) {
        Log::Error("The analytics dependencies are not available: {}", status);
        return;
    }
    // Set before InitAds, so that events which the advertisements report during their start
    // already reach AppAnalytics. AdsManager's instance has to exist by now.
    isInited = true;
    AdsManager::instance->InitAds();
    if (Use<Preferences>().GetInt("firstOpen") == 0) {
        Publish("first_open_version", to_string(bundleVersionCode));
        // Stored after publishing, so that later runs skip this and the property keeps the version
        // first opened.
        Use<Preferences>().SetInt("firstOpen", 1);
    }
    Use<AppAnalytics>().LogEvent("SessionStart");
}

void AnalyticsManager::LogEvent(Text eventName, Parameters eventParameters) {
    const std::string name = WithoutSpaces(eventName);
    // The check guards AppAnalytics alone; GameAnalytics gets the event either way.
    if (isInited) SendWithoutSpaces(name, eventParameters);
    dataText.clear();
    // GameAnalytics receives the parameters as one text: level 3 and wave 2 become
    // "level=3;wave=2;". Spaces inside names and values stay in it.
    for (const AnalyticsParameter& each : eventParameters)
        dataText.append(each.name).append("=").append(each.value).append(";");
    Log::Info("LogEvent: {}--data : {}", eventName, dataText);
    Use<GameAnalytics>().CustomEvent(name, dataText);
}

void AnalyticsManager::LogEvent(Text eventName, bool skipGameAnalytics) {
    // Unlike the overload with parameters, this one sends nothing at all, not even to
    // GameAnalytics, before the check has succeeded.
    if (!isInited) return;
    const std::string name = WithoutSpaces(eventName);
    Use<AppAnalytics>().LogEvent(name);
    if (!skipGameAnalytics) Use<GameAnalytics>().CustomEvent(name);
    Log::Warning("TrackingEvent:{}", name);
}

void AnalyticsManager::OnPurchaseItem(Text itemID, Text price) {
    LogEvent("purchase_item", {{"purchase_item_id", itemID}, {"price", price}});
}

void AnalyticsManager::OnResourceChange(Text currencyType, Text changeType, int changeValue, Text changeReason) {
    // Parameters hold views, and the temporary from to_string lives until the end of this
    // statement, so it outlasts the call. Building the list in an earlier statement would need a
    // named string.
    LogEvent("resource_change", {{"currency_type", currencyType},
                                 {"change_type", changeType},
                                 {"change_value", to_string(changeValue)},
                                 {"change_reason", changeReason}});
}

void AnalyticsManager::OnSplashToHome() {
    // The exchange sets the flag and gives its old value, so only the first arrival at home is
    // reported, not later returns.
    if (!std::exchange(isTrackedTimeToHome, true))
        LogEvent("splash_to_home", {{"loading_time", SecondsSince(startTime)}});
}

void AnalyticsManager::LogLevel(Text eventName, Text levelID, int retry, Text gameMode, Text difficult) {
    LogEvent(
        eventName,
        {{"level_id", levelID}, {"level_retry", to_string(retry)}, {"game_mode", gameMode}, {"difficult", difficult}});
}

void AnalyticsManager::OnStartLevel(Text levelID, Text gameMode, Text difficult) {
    lastPlay = Time::UnscaledNow();
    countAction = 0;
    // With -1 for a level never started, the first start counts as retry 0 and the third as retry
    // 2. It is stored below, where the win, lose, die and action events read it for the same
    // attempt.
    const int retry = Use<Preferences>().GetInt(RetryKey(levelID), -1) + 1;
    LogLevel("level_start", levelID, retry, gameMode, difficult);
    Use<Preferences>().SetInt(RetryKey(levelID), retry);
    ++gameCount;
    Use<GameAnalytics>().ProgressionEvent("started", kGameMode, levelID);
}

void AnalyticsManager::OnLevelWin(Text levelID, Text gameMode, Text difficult) {
    LogLevel("level_win", levelID, Retries(levelID), gameMode, difficult);
    Use<GameAnalytics>().ProgressionEvent("completed", kGameMode, levelID);
}

void AnalyticsManager::OnLevelLose(Text levelID, Text gameMode, Text difficult) {
    LogLevel("level_lose", levelID, Retries(levelID), gameMode, difficult);
    Use<GameAnalytics>().ProgressionEvent("failed", kGameMode, levelID);
}

void AnalyticsManager::OnEndLevel(Text levelID, Text result, Text gameMode, Text difficult) {
    // Both events below use these texts; taking the duration once makes them report the same time.
    const std::string actions = to_string(countAction);
    const std::string duration = SecondsSince(lastPlay);
    // This also reaches GameAnalytics, as one joined text; the event at the end of the method
    // gives it separate parameters.
    LogEvent("level_end", {{"level_id", levelID},
                           {"result", result},
                           {"ingame_action_count", actions},
                           {"ingame_duration", duration},
                           {"game_mode", gameMode},
                           {"difficult", difficult}});
    Use<Preferences>().SetInt("gameCount", gameCount);
    Publish("game_count", to_string(gameCount));
    // The back-end's reports expect the level under "level_retry" and the retries under "character".
    Use<GameAnalytics>().CustomEvent("level_end", Parameters{{"level_retry", levelID},
                                                             {"character", to_string(Retries(levelID))},
                                                             {"result", result},
                                                             {"ingame_action_count", actions},
                                                             {"ingame_duration", duration}});
}

void AnalyticsManager::OnIngameDie(Text levelID, Text gameMode, Text difficult) {
    LogEvent("ingame_die", {{"level_id", levelID},
                            {"level_retry", to_string(Retries(levelID))},
                            {"ingame_duration", SecondsSince(lastPlay)},
                            {"game_mode", gameMode},
                            {"difficult", difficult}});
}

void AnalyticsManager::OnIngameAction(Text levelID, Text action) {
    // One count runs through all actions of a level, raised before use: a first action "dash"
    // gives "dash_1" and a following "roll" gives "roll_2". OnEndLevel reports the final count.
    LogEvent("ingame_action", {{"level_id", levelID},
                               {"level_retry", to_string(Retries(levelID))},
                               {"ingame_duration", SecondsSince(lastPlay)},
                               {"action_index", fmt::format("{}_{}", action, ++countAction)}});
}

void AnalyticsManager::LogWave(Text eventName, int level, int wave) {
    LogEvent(eventName, {{"level", to_string(level)}, {"wave", to_string(wave)}});
}

void AnalyticsManager::LogAd(Text eventName, Text location, Text buttonName) {
    LogEvent(eventName, {{"location", location}, {"button_name", buttonName}});
}

void AnalyticsManager::OnRewardAdsSuccess(Text location, Text buttonName) {
    LogAd("ad_rv_success", location, buttonName);
    // The first name is the key of the stored total, the second the published property; under
    // another key the total would start over.
    Count("rewardadsWatced", "rv_watched", 1);
}

void AnalyticsManager::OnInterAdsSucess(Text location, Text buttonName) {
    LogAd("ad_interstitial_success", location, buttonName);
    Count("interadsWatched", "inter_watched", 1);
}

// Takes the amount spent as a positive number: 50 passes -50 to AddSoftCurrency and adds 50 to the
// total consumed.
void AnalyticsManager::AddSoftCurrencyConsume(int amount) {
    AddSoftCurrency(-amount);
    Count("soft_consumed", "soft_consumed", amount);
}

void AnalyticsManager::AddHardCurrencyConsume(int amount) {
    AddHardCurrency(-amount);
    Count("hard_consumed", "hard_consumed", amount);
}

void AnalyticsManager::TrackBestLevel(int bestLevel) {
    // The two services know this property by different names, so it cannot go through Publish,
    // which sends one name to both.
    Use<AppAnalytics>().SetUserProperty("best_level", to_string(bestLevel));
    Use<GameAnalytics>().SetUserAttribute("bestLevel", to_string(bestLevel));
}

void AnalyticsManager::SetUserProperty(Text name, Text value) const {
    // Before the check has succeeded the value is dropped for both services, not kept for later.
    if (isInited) Publish(name, value);
}

void AnalyticsManager::Count(Text key, Text property, int amount) {
    // Publishes the new total, not the step: a stored 4 and an amount of 1 store and publish 5.
    const int sum = Use<Preferences>().GetInt(key) + amount;
    Use<Preferences>().SetInt(key, sum);
    Publish(property, to_string(sum));
}

void AnalyticsManager::Publish(Text property, Text value) {
    Use<AppAnalytics>().SetUserProperty(property, value);
    Use<GameAnalytics>().SetUserAttribute(property, value);
}

}  // namespace game
