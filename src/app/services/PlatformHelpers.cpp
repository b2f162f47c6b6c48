/*
 * Shows toasts through the UI thread, and works out a daily refill of gifts and a capped reward
 * for time away. The gifts and the reward each keep a date in the preferences, written by StoreNow
 * and read by HoursSince, so these two must agree on the marked format.
 */
#include "app/services/PlatformHelpers.h"

#include <charconv>

#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"

namespace game {
namespace {

constexpr int kGiftsPerDay = 5;
constexpr double kRewardPerHour = 50;
constexpr double kLargestOfflineReward = 200;
// A stored date is its UTC ticks with the top bit set, in decimal.
constexpr int64_t kLocalTimeMark = std::numeric_limits<int64_t>::min();

void StoreNow(std::string_view key) {
    Use<Preferences>().SetString(key, std::to_string(Use<Platform>().UtcTicks() | kLocalTimeMark));
}

/// Nothing when no date is stored.
std::optional<double> HoursSince(std::string_view key) {
    // An empty text fails to parse, so a first start takes the same path as an unreadable date.
    const std::string text = Use<Preferences>().GetString(key);
    int64_t stored = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), stored).ec != std::errc()) return std::nullopt;
    return double(Use<Platform>().UtcTicks() - (stored & ~kLocalTimeMark)) / (3600 * Platform::kTicksPerSecond);
}

}  // namespace

void ZorvanUtils::showToastOnUiThread(std::string toastContent) {
    Use<Platform>().RunOnUiThread([toastString = std::move(toastContent)] { Use<Platform>().ShowToast(toastString); });
}

Ref<GiftManager> GiftManager::instance;

void GiftManager::OnCreate() {
    if (!instance) instance = this;
    KeepAcrossScenes(*gameObject);
}

void GiftManager::OnFirstFrame() {
    const auto hours = HoursSince("lastimeWatch");
    if (!hours) StoreNow("lastimeWatch");
    // Taking a gift restarts the 24 hours; starting the game does not.
    if (!hours || *hours >= 24) Use<Preferences>().SetInt("countAds", kGiftsPerDay);
    countAds = Use<Preferences>().GetInt("countAds", kGiftsPerDay);
}

void GiftManager::GetGift() {
    Use<Preferences>().SetInt("countAds", --countAds);
    StoreNow("lastimeWatch");
}

void OfflineManager::Init() {
    const double hours = HoursSince("lastimePlay").value_or(0);
    // 2.6 hours round to 3 and give 150; from 4 rounded hours on, the cap holds it at 200.
    if (hours > 0) offlineReward = int(std::min(std::nearbyint(hours) * kRewardPerHour, kLargestOfflineReward));
    // Comes after the reading above, or the time away would be zero.
    StoreNow("lastimePlay");
}

}  // namespace game
