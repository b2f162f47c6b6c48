#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

struct AdRevenue {
    std::string unit;
    std::string network;
    std::string format;
    double dollars = 0;
};

/// The advertisement service. Nothing leaves the machine: an advertisement is whatever the presenter shows.
/// Every notification names its unit, and comes at the start of a later frame.
class AdProvider : public System {
public:
    using Notification = Event<const std::string&>;
    static constexpr std::string_view kNetworkName = "Local";

    AdProvider();
    /// It does not start without a key, and does not keep it.
    void Start(std::string_view sdkKey);
    /// Fails without a unit, a presenter or a network.
    void Load(const std::string& unit);
    bool IsReady(const std::string& unit) const;
    void Show(const std::string& unit);

    Event<> OnInitialized;
    Notification OnLoaded, OnLoadFailed, OnDisplayed, OnDisplayFailed, OnRewarded, OnHidden;
    /// A placeholder earns nothing, so the local service never raises it.
    Event<const AdRevenue&> OnRevenuePaid;

    /// Whatever puts an advertisement on the screen. It answers each OnPresent with one Finish.
    Ref<Object> presenter;
    Event<> OnPresent;
    void Finish(bool watchedToTheEnd);

private:
    void Notify(Notification& notification, const std::string& unit);

    std::vector<Callback> pending;
    std::vector<std::string> loaded;
    std::string showing;
};

}  // namespace engine
