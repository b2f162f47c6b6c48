#include "app/saves/DataManager.h"

#include "app/saves/SaveFormat.h"
#include "engine/platform/Preferences.h"

namespace game::DataManager {
namespace {

template <class T>
std::string KeyOf() {
    return ClassName(typeid(T));
}

void KeepDamagedText(const std::string& key, std::string text) {
    auto& preferences = Use<Preferences>();
    std::string sideKey;
    for (int number = 1; sideKey.empty() || preferences.Has(sideKey); ++number) {
        sideKey = fmt::format("{}.damaged-{}", key, number);
    }
    preferences.SetString(sideKey, std::move(text));
    Log::Error("The saved {} is damaged; its text is kept under \"{}\"", key, sideKey);
}

/// False when nothing of the text could be used.
template <class T>
bool Parse(const std::string& text, T& record, bool& damaged) {
    const auto json = Json::Parse(text);
    damaged = !json;
    return json && SaveFormat::Read(*json, record, damaged);
}

}  // namespace

template <class T>
T RetrieveOrCreateData() {
    T record = LoadRawData<T>();
    SaveData(record);
    return record;
}

template <class T>
T LoadRawData() {
    const auto& preferences = Use<Preferences>();
    const std::string key = KeyOf<T>();
    T record;
    if (!preferences.Has(key)) return record;
    const std::string text = preferences.GetString(key, std::to_string(preferences.GetInt(key)));
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) return record;
    bool damaged = false;
    const bool usable = Parse(text, record, damaged);
    if (damaged) KeepDamagedText(key, text);
    if (!usable) Parse(preferences.GetBackupString(key), record, damaged);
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

#define INSTANTIATE_FOR(Record)                     \
    template Record RetrieveOrCreateData<Record>(); \
    template Record LoadRawData<Record>();          \
    template void SaveData(const Record&);          \
    template bool HasData<Record>();                \
    template void DeleteData<Record>();

INSTANTIATE_FOR(GameSaveData)
INSTANTIATE_FOR(SettingsSaveData)

}  // namespace game::DataManager
