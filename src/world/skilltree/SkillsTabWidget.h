#pragma once

#include <vector>

#include "app/Prelude.h"
#include "engine/ui/UiFwd.h"

namespace game {

class SkillWidget;
class UIButton;
struct GunConfig;

/// A tab of the skill tree: its button, on the same object, and the nodes that it shows.
class SkillsTabWidget : public Component {
public:
    RectTransform* rectTransform = nullptr;
    RectTransform* selectedHighlightRect = nullptr;
    GameObject* tabContent = nullptr;
    Image* canAffordImage = nullptr;
    Image* outlineImage = nullptr;
    GameObject* lockObject = nullptr;
    /// Locked in earlier chapters.
    int requiredDifficultyIndex = 0;

    /// Gathered from `tabContent` at the first enabling.
    std::vector<SkillWidget*> skillsWidgets;
    UIButton* button = nullptr;
    Event<SkillsTabWidget&> OnTabSelected;

    bool IsTabLocked() const;
    void Open();
    void Close();
    void RefreshCanAffordIndicator() const;
    /// Null deselects them all.
    void SelectOnly(const SkillWidget* node) const;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ScaleTo(float scale, float seconds);

    bool initialized = false;
    Tween scaleTween;
    Tween selectionPulseTween;
};

struct GunContentWidget {
    const GunConfig* gunConfig = nullptr;
    GameObject* skillsContent = nullptr;
    UIButton* defaultButton = nullptr;
};

/// Shows the tree of the run's gun.
class GunSkillsTabWidget : public SkillsTabWidget {
public:
    std::vector<GunContentWidget> gunContentWidget;

    void OnEnable() override;
};

}  // namespace game
