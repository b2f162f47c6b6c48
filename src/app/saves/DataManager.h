#pragma once

#include "app/saves/GameSaveData.h"
#include "app/saves/SettingsSaveData.h"

/// Keeps each record as indented JSON under its class name in the preferences. T is one of the two records.
namespace game::DataManager {

/// Defaults stand in for whatever is missing. Damaged text is kept under a side key, and the backup's record takes
/// its place when that is whole, or when nothing of the damaged one can be read. A tutorial list that is missing or
/// cannot be read is settled by UnreadTutorials, also in a record that is otherwise whole.
template <class T>
T LoadRawData();
/// Flushes at once.
template <class T>
void SaveData(const T& record);
template <class T>
bool HasData();
template <class T>
void DeleteData();

// By key. Both flush at once.
void SaveRawData(std::string_view key, std::string text);
void DeleteRawData(std::string_view key);

}  // namespace game::DataManager
