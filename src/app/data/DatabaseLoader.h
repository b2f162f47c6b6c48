#pragma once

#include <filesystem>

#include "app/data/DataReader.h"
#include "app/data/DatabaseConfig.h"

namespace game {

/// Reads and checks every table in the folder. Throws a DataError at the first fault.
DatabaseConfig LoadDatabase(const std::filesystem::path& folder);

/// The skill catalogue. The database's guns are loaded by now.
UpgradesDB ReadUpgrades(const DataReader& file, const DatabaseConfig& database);

}  // namespace game
