/*
 * Moves the two save records between memory and the preferences, as JSON text under one key per
 * type. Loading hands the file's text and the backup's to CopyChoice, then logs and preserves
 * whatever its answer calls for. Loading does not write the chosen record back; that happens when
 * a caller saves it.
 */
#include "app/saves/DataManager.h"

#include "app/saves/CopyChoice.h"
#include "app/saves/SaveFormat.h"
#include "engine/platform/Preferences.h"

namespace game::DataManager {
namespace {

// The class name is the storage key, so renaming a record class would leave its existing saves
// unfound.
template <class T>
std::string KeyOf() {
    return ClassName(typeid(T));
}

/// Under the first free side key, so that no earlier damaged text is lost.
std::string KeepDamagedText(const std::string& key, std::string text) {
    auto& preferences = Use<Preferences>();
    std::string sideKey;
    // The empty key forces the first pass. With damaged-1 and damaged-2 taken, the loop stops at
    // damaged-3.
    for (int number = 1; sideKey.empty() || preferences.Has(sideKey); ++number) {
        sideKey = fmt::format("{}.damaged-{}", key, number);
    }
    preferences.SetString(sideKey, std::move(text));
    return sideKey;
}

}  // namespace

template <class T>
T LoadRawData() {
    auto& preferences = Use<Preferences>();
    const std::string key = KeyOf<T>();
    std::optional<std::string> text;
    // Has is asked first so that a missing key stays null and counts as absent. A number stored
    // under the key is read as its digits, which are no record and so count as damaged.
    if (preferences.Has(key)) text = preferences.GetString(key, std::to_string(preferences.GetInt(key)));
    auto choice = CopyChoice::Choose<T>(text ? &*text : nullptr, preferences.GetBackupString(key));
    // Nothing to report means a whole main copy or a first start, and neither needs the backup
    // held. The move is written out because a returned member would otherwise be copied.
    if (choice.said.empty()) return std::move(choice.record);

    using enum CopyChoice::MainCopy;
    if (choice.mainCopy == Damaged) {
        // The text is present here, since a missing one is reported as Absent.
        const std::string sideKey = KeepDamagedText(key, *text);
        Log::Error("The saved {} is damaged; its text is kept under \"{}\", and {}", key, sideKey, choice.said);
    } else if (choice.mainCopy == Lacking) {
        Log::Warning("The saved {} lacks fields that the game writes, and {}", key, choice.said);
    } else {
        Log::Warning("No {} is saved, so {}", key, choice.said);
    }
    // Until the chosen record is written, a flush must not put what the file holds now in the backup's place.
    preferences.KeepBackupUntilWritten(key);
    return std::move(choice.record);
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

// The templates are defined in this source file, so another record type links only once it is
// listed here and CopyChoice instantiates Choose for it.
#define INSTANTIATE_FOR(Record)            \
    template Record LoadRawData<Record>(); \
    template void SaveData(const Record&); \
    template bool HasData<Record>();       \
    template void DeleteData<Record>();

INSTANTIATE_FOR(GameSaveData)
INSTANTIATE_FOR(SettingsSaveData)

}  // namespace game::DataManager
