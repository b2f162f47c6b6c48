#pragma once

#include <string>

#include "app/saves/GameSaveData.h"
#include "app/saves/SettingsSaveData.h"

/// Chooses what to load of a record from its two copies: the one in the preferences file, and the backup's, which is
/// one save older.
///
/// - A copy with no text under the key, a blank text or a text that is no record reads nothing, like a missing file.
/// - A copy that reads whole, with every field there and readable, is used as it is: the main copy where it does,
///   else the backup, which is then one consistent save, one step back.
/// - Otherwise the copy in use (the main one, where it holds a record) keeps each field that it reads whole, and one
///   that it cannot read, or lacks, comes from the other copy where that reads it. A list that the copy in use reads
///   in part joins the items that either copy reads, its own first. Items go by their names, so a bought level is
///   the copy in use's where it reads one. Such a merge may give back one purchase's price (coins from one save, an
///   item from the next), but never drops an item of the newer copy while keeping its coins.
/// - The tutorial list is a field like the others. Where the copy in use does not read it whole and what is joined
///   lacks the harvest step, with which the start-up would begin afresh, progress decides: beside progress every
///   tutorial is taken as done, and a record with none begins afresh.
namespace game::CopyChoice {

/// How the copy in the preferences file reads.
enum class Main {
    Whole,    // used as it is; nothing is said
    Lacking,  // what it holds reads, but some field is missing: no damage to keep aside
    Damaged,  // some value cannot be read, or the text is no record
    Absent    // no text under the key, or a blank one
};

template <class T>
struct Choice {
    T record;
    Main main = Main::Whole;
    /// Which copy is used, what is taken from the other and how the tutorial is settled: the end of the log line.
    /// Empty where the main copy is used as it is, and for a first start, where neither copy holds a record.
    std::string said;
};

/// `main` is null where the preferences file holds nothing under the key.
template <class T>
Choice<T> Choose(const std::string* main, const std::string& backup);

}  // namespace game::CopyChoice
