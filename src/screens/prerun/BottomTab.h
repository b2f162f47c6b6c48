#pragma once

#include <vector>

#include "app/Prelude.h"
#include "engine/ui/UiFwd.h"

namespace game::kelmora::UI {

enum class NotificationType { None, Default, LevelUp, HigherRarity };

/// One tab of the pre-run screen's bottom bar.
class BottomTab : public Component {
public:
    enum class GamePrepareMenuEnum { SHOP, HERO, MAIN, WEAPON, TALENT };

    Button* button = nullptr;
    Image* background = nullptr;
    Image* icon = nullptr;
    Image* notiImg = nullptr;
    Vec2 sizeDeltaNormal{0, 0};
    Vec2 sizeDeltaActive{0, 0};
    /// Inactive, then active.
    std::vector<const Sprite*> bgSprites;
    Text* tabName = nullptr;
    /// One for each notification type but None.
    std::vector<const Sprite*> notiSprs;
    GamePrepareMenuEnum menuEnum = GamePrepareMenuEnum::MAIN;
    bool isUnlocked = true;

    bool IsActive() const { return isActive; }
    void SetIsActive(bool active);
    void SetIsUnlocked(bool unlocked);
    void OnCheckUnlock() { SetIsUnlocked(isUnlocked); }
    void SetNotificationType(NotificationType type) const;
    void Select();
    void UnSelect() { SetIsActive(false); }
    void RegisterPanel(Function<void(BottomTab&)> onSelected) { callback = std::move(onSelected); }

    void OnCreate() override;
    void OnFirstFrame() override;

private:
    Function<void(BottomTab&)> callback;
    const Sprite* originalIcon = nullptr;
    bool isActive = false;
};

/// The bar. Its active tab follows the screen's page, and the menu keys step along it.
class BottomTabGroup : public Component {
public:
    std::vector<BottomTab*> bottomTabs;

    void OnTab(BottomTab& tab);
    void SelectBottom(int index) const { GetBottomTabByIndex(index)->Select(); }
    BottomTab* GetBottomTabByIndex(int index) const { return bottomTabs.at(size_t(index)); }
    /// The main tab's when none is active.
    int GetCunrrentIndexTab() const;

    void OnCreate() override;
    void OnFirstFrame() override;

private:
    void FollowPage();
    void Step(int direction) const;

    BottomTab* bottomTabSelected = nullptr;
};

}  // namespace game::kelmora::UI
