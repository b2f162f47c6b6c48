#pragma once

#include <string>
#include <string_view>

#include "app/Prelude.h"
#include "engine/ui/UiFwd.h"

namespace game {

struct CharacterConfig;
struct GunConfig;

/// One permanent statistic of a character or a gun, as it stands in the progress record.
struct StatStanding {
    /// The localization key of its name.
    std::string_view title;
    float value = 0;
    float increasePerLevel = 0;
    /// The value that fills its bar.
    float maximum = 0;
    /// How full its bar is on the character or gun page.
    float pageFill = 0;
    int level = 0;
    int levels = 0;
    int nextLevelPrice = 0;
    bool maxed = false;

    float ShareOfMaximum(float amount) const { return maximum > 0 ? amount / maximum : 0; }
};

/// A character or a gun, or neither: what the screens that sell both need to know of them.
class LoadoutItem {
public:
    LoadoutItem() = default;
    LoadoutItem(const CharacterConfig* config) : character(config) {}
    LoadoutItem(const GunConfig* config) : gun(config) {}

    explicit operator bool() const { return character || gun; }
    bool operator==(const LoadoutItem&) const = default;

    /// The localization key of its name, and its key in the progress record.
    const std::string& Name() const;
    const Sprite* Icon() const;
    int Price() const;
    /// Free or bought. No item at all counts as unlocked.
    bool Unlocked() const;
    /// Changes the record in memory only, as does AddLevel.
    void Unlock() const;
    /// A character whose special skill was unlocked last and has not been seen yet.
    bool HasNewSkill() const;

    size_t StatCount() const;
    StatStanding Stat(size_t index) const;
    void AddLevel(size_t index) const;

    const CharacterConfig* character = nullptr;
    const GunConfig* gun = nullptr;
};

/// The shortest decimal form, as "3" or "0.25".
std::string ShortDecimal(float value);

}  // namespace game
