#pragma once

#include <string_view>

#include "app/frame/GameObjectPool.h"
#include "engine/ui/UiFwd.h"

namespace game {

struct CharacterConfig;

/// One statistic's row on the character or gun page.
class StatInfoWidget : public Component, public IPoolable {
public:
    Text* titleText = nullptr;
    Text* amountText = nullptr;
    Slider* slider = nullptr;
    /// The arrow that says a level can still be bought.
    GameObject* upgradeObj = nullptr;

    void Setup(std::string_view titleKey, std::string_view amount, float fill, bool upgradable) const;
};

/// The card that tells of the browsed character's special skill.
class CharacterSpecialSkillWidget : public Component {
public:
    Text* titleText = nullptr;
    Text* descriptionText = nullptr;
    Image* skillImage = nullptr;
    const Sprite* lockedSprite = nullptr;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh(const CharacterConfig* config) const;
};

}  // namespace game
