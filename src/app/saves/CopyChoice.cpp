#include "app/saves/CopyChoice.h"

#include <algorithm>
#include <optional>

#include "app/frame/Constants.h"
#include "app/frame/Extensions.h"
#include "app/saves/SaveFormat.h"

namespace game::CopyChoice {
namespace {

/// Nothing when the text holds no record at all.
std::optional<Json> RecordIn(const std::string& text) {
    auto json = Json::Parse(text);
    if (!json || !json->As<Json::Members>()) return std::nullopt;
    return json;
}

const Json* Member(const Json* record, const char* name) { return record ? record->Find(name) : nullptr; }

template <class T>
bool Merge(const Json* own, const Json* other, T& value, bool& taken);

template <class T>
struct Merged {
    T record;
    /// Whether the copy in use reads every field whole.
    bool whole = true;
    /// The fields that took anything from the other copy.
    std::vector<std::string> taken;
};

template <class T>
Merged<T> MergeRecord(const Json* own, const Json* other) {
    Merged<T> merged;
    merged.whole = own && own->As<Json::Members>();
    SaveFormat::Fields(merged.record, [&](const char* name, auto& field) {
        bool taken = false;
        merged.whole = Merge(Member(own, name), Member(other, name), field, taken) && merged.whole;
        if (taken) merged.taken.emplace_back(name);
    });
    return merged;
}

/// A list item goes by its text, or by its name field alone, which its record stores first.
template <class Item>
std::optional<std::string> NameOf(const Json& item) {
    const Json* name = &item;
    if constexpr (!std::same_as<Item, std::string>) {
        Item probe;
        const char* nameField = nullptr;
        SaveFormat::Fields(probe, [&](const char* field, auto& /*value*/) {
            if (!nameField) nameField = field;
        });
        name = item.Find(nameField);
    }
    const auto* text = name ? name->As<std::string>() : nullptr;
    return text ? std::optional(*text) : std::nullopt;
}

template <class Item>
const Json* Named(const Json::Array* items, const std::string& name) {
    if (!items) return nullptr;
    const auto found = std::ranges::find_if(items->begin(), items->end(),
                                            [&](const Json& item) { return NameOf<Item>(item) == name; });
    return found == items->end() ? nullptr : &*found;
}

/// The copy in use's items as they stand, each filled from the other copy's item of its name, then the other copy's
/// items of names not yet listed, once each. An item whose name cannot be read is left out.
template <class Item>
bool MergeList(const Json* own, const Json* other, std::vector<Item>& list, bool& taken) {
    const auto* ownItems = own ? own->As<Json::Array>() : nullptr;
    const auto* otherItems = other ? other->As<Json::Array>() : nullptr;
    bool whole = ownItems != nullptr;
    std::vector<std::string> names;
    for (size_t i = 0; ownItems && i < ownItems->size(); ++i) {
        const Json& item = (*ownItems)[i];
        const auto name = NameOf<Item>(item);
        if (!name) {
            whole = false;
            continue;
        }
        names.push_back(*name);
        whole = Merge(&item, Named<Item>(otherItems, *name), list.emplace_back(), taken) && whole;
    }
    for (size_t i = 0; otherItems && i < otherItems->size(); ++i) {
        const auto name = NameOf<Item>((*otherItems)[i]);
        if (!name || Extensions::Contains(names, *name)) continue;
        names.push_back(*name);
        Merge(nullptr, &(*otherItems)[i], list.emplace_back(), taken);
        taken = true;
    }
    return whole;
}

/// Fills `value` from `own`, the copy in use, and from `other` what `own` does not read; either may be null.
/// Answers whether `own` reads it whole, with nothing missing. `taken` is set when anything comes from `other`.
template <class T>
bool Merge(const Json* own, const Json* other, T& value, bool& taken) {
    if constexpr (SaveFormat::Plain<T> || std::is_arithmetic_v<T>) {
        bool damaged = false;
        if (own && SaveFormat::Read(*own, value, damaged)) return true;
        if (other && SaveFormat::Read(*other, value, damaged)) taken = true;
        return false;
    } else if constexpr (SaveFormat::List<T>) {
        return MergeList(own, other, value, taken);
    } else {
        Merged<T> merged = MergeRecord<T>(own, other);
        value = std::move(merged.record);
        taken = taken || !merged.taken.empty();
        return merged.whole;
    }
}

/// How the copy in the preferences file reads; `record` is null where its text holds none, and `whole` says whether
/// every field is there and reads.
template <class T>
MainCopy HowItReads(const std::string* text, const Json* record, bool whole) {
    if (!record) {
        const bool blank = !text || text->find_first_not_of(" \t\r\n") == std::string::npos;
        return blank ? MainCopy::Absent : MainCopy::Damaged;
    }
    T ignored;
    bool damaged = false;
    SaveFormat::Read(*record, ignored, damaged);
    if (damaged) return MainCopy::Damaged;
    return whole ? MainCopy::Whole : MainCopy::Lacking;
}

bool AnyBeyond(const std::vector<std::string>& names, const std::vector<std::string>& fresh) {
    return std::ranges::any_of(names, [&](const std::string& name) { return !Extensions::Contains(fresh, name); });
}

template <class Entry>
int LevelsBought(const std::vector<Entry>& entries) {
    int levels = 0;
    for (const Entry& entry : entries) {
        for (const StatSaveData& stat : entry.statsData) levels += std::max(stat.level, 0);
    }
    return levels;
}

/// Coins, a chapter, a character, gun or special skill, or a bought level beyond what a new record holds.
bool HoldsProgress(const GameSaveData& record) {
    // Measured against a record made new, so that this follows whatever a new record is given.
    const GameSaveData fresh;
    return record.collectedCoins > fresh.collectedCoins ||
           record.unlockedDifficultyIndex > fresh.unlockedDifficultyIndex ||
           AnyBeyond(record.unlockedDifficulties, fresh.unlockedDifficulties) ||
           AnyBeyond(record.unlockedCharacters, fresh.unlockedCharacters) ||
           AnyBeyond(record.unlockedGuns, fresh.unlockedGuns) ||
           AnyBeyond(record.unlockedSkills, fresh.unlockedSkills) ||
           LevelsBought(record.characterStatsUpgrades) > LevelsBought(fresh.characterStatsUpgrades) ||
           LevelsBought(record.gunStatsUpgrades) > LevelsBought(fresh.gunStatsUpgrades);
}

/// Without the harvest step the start-up begins afresh. A list that the copy in use reads whole says that the player
/// has not finished the tutorial, so that stands; one that it does not read whole says nothing of the tutorial, so
/// progress decides. Answers the sentence for the log.
std::string SettleTutorials(GameSaveData& record, const Json& inUse) {
    if (Extensions::Contains(record.completedTutorials, Constants::StoneHarvestTutorial)) return {};
    std::vector<std::string> list;
    bool taken = false;
    const Json* stored = inUse.Find("completedTutorials");
    if (Merge(stored, nullptr, list, taken))
        return " Its tutorial list lacks the harvest step, so the game begins afresh.";

    const char* said = !record.completedTutorials.empty() ? "Its tutorial list lacks the harvest step"
                       : stored                           ? "Its tutorial list cannot be read"
                                                          : "It holds no tutorial list";
    if (!HoldsProgress(record)) {
        record = {};
        return fmt::format(" {}, and as the record holds no progress beyond a new one, the game begins afresh.", said);
    }
    // What could be read stays first, names this version does not know among it.
    for (const std::string_view step : Constants::TutorialSteps) {
        if (!Extensions::Contains(record.completedTutorials, step)) record.completedTutorials.emplace_back(step);
    }
    return fmt::format(" {}, and as the record holds progress beyond a new one, every tutorial is taken as done.",
                       said);
}

/// The options hold no tutorial list.
std::string SettleTutorials(SettingsSaveData& /*record*/, const Json& /*inUse*/) { return {}; }

std::string Listed(const std::vector<std::string>& names) {
    std::string listed;
    for (size_t i = 0; i < names.size(); ++i) {
        listed += i == 0 ? "" : i + 1 == names.size() ? " and " : ", ";
        listed += names[i];
    }
    return listed;
}

}  // namespace

template <class T>
Choice<T> Choose(const std::string* mainText, const std::string& backupText) {
    const std::optional<Json> mainRecord = mainText ? RecordIn(*mainText) : std::nullopt;
    const std::optional<Json> backupRecord = RecordIn(backupText);
    const Json* inFile = mainRecord ? &*mainRecord : nullptr;
    const Json* inBackup = backupRecord ? &*backupRecord : nullptr;

    Choice<T> choice;
    Merged<T> own = MergeRecord<T>(inFile, nullptr);
    choice.mainCopy = HowItReads<T>(mainText, inFile, own.whole);
    if (choice.mainCopy == MainCopy::Whole) {
        choice.record = std::move(own.record);
        return choice;
    }
    // Every value of a copy that only lacks fields is newer than the backup's, so the backup stands in only for one
    // that holds damage, or no record.
    Merged<T> backup = MergeRecord<T>(inBackup, nullptr);
    const Json* inUse = nullptr;
    if (backup.whole && choice.mainCopy != MainCopy::Lacking) {
        choice.record = std::move(backup.record);
        choice.said = "the backup's copy is used.";
        inUse = inBackup;
    } else if (inFile) {
        Merged<T> merged = MergeRecord<T>(inFile, inBackup);
        choice.record = std::move(merged.record);
        choice.said = choice.mainCopy == MainCopy::Damaged ? "what could be read of it is used" : "it is used";
        if (!merged.taken.empty()) choice.said += fmt::format(", with {} taken from the backup", Listed(merged.taken));
        choice.said += ".";
        inUse = inFile;
    } else if (inBackup) {
        choice.record = std::move(backup.record);
        choice.said = "the backup's copy is used as far as it reads.";
        inUse = inBackup;
    } else {
        // A first start, unless the text under the key is something else.
        constexpr bool progress = std::same_as<T, GameSaveData>;
        if (choice.mainCopy == MainCopy::Damaged)
            choice.said = progress ? "a new record is used, and the game begins afresh." : "a new record is used.";
        return choice;
    }
    choice.said += SettleTutorials(choice.record, *inUse);
    return choice;
}

template Choice<GameSaveData> Choose(const std::string*, const std::string&);
template Choice<SettingsSaveData> Choose(const std::string*, const std::string&);

}  // namespace game::CopyChoice
