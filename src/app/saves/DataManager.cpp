#include "app/saves/DataManager.h"

#include "app/saves/SaveFormat.h"
#include "app/saves/UnreadTutorials.h"
#include "engine/platform/Preferences.h"

namespace game::DataManager {
namespace {

template <class T>
std::string KeyOf() {
    return ClassName(typeid(T));
}

/// How much of a stored text makes a record.
enum class Reading { Whole, Partial, Nothing };

template <class T>
Reading Parse(const std::string& text, T& record) {
    const auto json = Json::Parse(text);
    bool damaged = false;
    if (!json || !SaveFormat::Read(*json, record, damaged)) return Reading::Nothing;
    return damaged ? Reading::Partial : Reading::Whole;
}

/// `settled` says how a part that could not be read was made up for, if it was.
void KeepDamagedText(const std::string& key, std::string text, std::string_view used, std::string_view settled) {
    auto& preferences = Use<Preferences>();
    std::string sideKey;
    for (int number = 1; sideKey.empty() || preferences.Has(sideKey); ++number) {
        sideKey = fmt::format("{}.damaged-{}", key, number);
    }
    preferences.SetString(sideKey, std::move(text));
    preferences.KeepBackupWhileDamaged(key);
    Log::Error("The saved {} is damaged; its text is kept under \"{}\", and {} is used{}{}", key, sideKey, used,
               settled.empty() ? "" : ". ", settled);
}

}  // namespace

template <class T>
T LoadRawData() {
    const auto& preferences = Use<Preferences>();
    const std::string key = KeyOf<T>();
    T record;
    if (!preferences.Has(key)) return record;
    const std::string text = preferences.GetString(key, std::to_string(preferences.GetInt(key)));
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) return record;
    const Reading reading = Parse(text, record);
    const std::string backupText = preferences.GetBackupString(key);
    if (reading == Reading::Whole) {
        // A record from elsewhere may lack a field that the game always writes: that is no damage to keep aside.
        const std::string settled = UnreadTutorials::Settle(record, text, backupText, "the backup");
        if (!settled.empty()) Log::Warning("The saved {} is read whole. {}", key, settled);
        return record;
    }
    // A field read as its default can cost all progress (without the harvest tutorial the start-up begins afresh),
    // so a whole backup is worth more than what can be read here.
    T backup;
    const Reading backupReading = Parse(backupText, backup);
    if (backupReading == Reading::Whole || (reading == Reading::Nothing && backupReading == Reading::Partial)) {
        const std::string settled = UnreadTutorials::Settle(backup, backupText, text, "the damaged copy");
        KeepDamagedText(key, text, "the backup's copy", settled);
        return backup;
    }
    const std::string settled = UnreadTutorials::Settle(record, text, backupText, "the backup");
    KeepDamagedText(key, text, reading == Reading::Partial ? "what could be read of it" : "a new record", settled);
    return record;
}

template <class T>
void SaveData(const T& record) {
    SaveRawData(KeyOf<T>(), SaveFormat::Write(record).Dump());
}

template <class T>
bool HasData() {
    return Use<Preferences>().Has(KeyOf<T>());
}

template <class T>
void DeleteData() {
    DeleteRawData(KeyOf<T>());
}

void SaveRawData(std::string_view key, std::string text) {
    Use<Preferences>().SetString(key, std::move(text));
    Use<Preferences>().Flush();
}

void DeleteRawData(std::string_view key) {
    if (!Use<Preferences>().Has(key)) return;
    Use<Preferences>().Delete(key);
    Use<Preferences>().Flush();
}

#define INSTANTIATE_FOR(Record)            \
    template Record LoadRawData<Record>(); \
    template void SaveData(const Record&); \
    template bool HasData<Record>();       \
    template void DeleteData<Record>();

INSTANTIATE_FOR(GameSaveData)
INSTANTIATE_FOR(SettingsSaveData)

}  // namespace game::DataManager
