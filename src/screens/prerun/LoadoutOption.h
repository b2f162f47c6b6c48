#pragma once

#include "engine/ui/UiFwd.h"
#include "screens/prerun/LoadoutItem.h"

namespace game {

class UIButton;

/// The tile of one character or gun. Selecting its button, by pointer or by navigation, chooses it.
class LoadoutOption : public Component {
public:
    LoadoutItem item;
    UIButton* button = nullptr;
    Image* image = nullptr;
    Image* selectedOutline = nullptr;
    GameObject* lockIcon = nullptr;
    Color lockedOutlineColor;

    Event<LoadoutItem> OnChosen;

    void Select();
    void Deselect();
    void SetLockVisuals();
    /// At the end of the frame, and only if the tile is still shown and still the chosen one.
    void SetSelectedInEventSystem();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    explicit LoadoutOption(float imageAlphaWhenLocked) : lockedAlpha(imageAlphaWhenLocked) {}
    virtual void ShowChosen(bool isChosen);

private:
    float lockedAlpha;
    bool chosen = false;
};

class GamePrepareCharacterSelectionOption : public LoadoutOption {
public:
    GamePrepareCharacterSelectionOption() : LoadoutOption(0.6F) {}

    GameObject* newBadge = nullptr;
    GameObject* newLabel = nullptr;

    void SetNewSkillBadge();
    void OnEnable() override;
};

class GamePrepareWeaponSelectionOption : public LoadoutOption {
public:
    GamePrepareWeaponSelectionOption() : LoadoutOption(0.7F) {}

    /// Shown while this gun is the chosen one.
    GameObject* weaponPrefab = nullptr;

protected:
    void ShowChosen(bool isChosen) override;
};

}  // namespace game
