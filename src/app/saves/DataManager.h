#pragma once

#include "app/saves/GameSaveData.h"
#include "app/saves/SettingsSaveData.h"

/// Keeps each record as indented JSON under its class name in the preferences. T is one of the two records.
namespace game::DataManager {

/// From the file's copy and the backup's, as CopyChoice chooses; defaults stand in for what neither reads. Where the
/// file's copy is not used as it is, one line says what was chosen, damaged text is kept under a side key, and the
/// backup is held until the chosen record has been written.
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
