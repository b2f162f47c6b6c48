#pragma once

#include <vector>

#include "app/Prelude.h"
#include "engine/ui/UiFwd.h"

namespace game {

class UIButton;
struct BaseUpgrade;

/// One node of the skill tree.
class SkillWidget : public Component {
public:
    /// Nodes are drawn small and rest at this scale.
    static constexpr float kScale = 1.5F;

    /// Any one of these, once bought, opens the node.
    std::vector<SkillWidget*> unlockToPurchase;
    const BaseUpgrade* skill = nullptr;
    UIButton* button = nullptr;
    RectTransform* rectTransform = nullptr;
    Image* outlineImage = nullptr;
    Image* unlockProgressImage = nullptr;
    Image* skillIcon = nullptr;
    Image* selectionGlowImage = nullptr;
    Image* canAffordIndicator = nullptr;
    const Sprite* lockedSprite = nullptr;
    CanvasGroup* canvasGroup = nullptr;
    GameObject* unlockParticles = nullptr;
    GameObject* selectionGlow = nullptr;

    /// True at first, so that the tab's first deselection paints the node.
    bool Selected = true;
    Event<SkillWidget&> OnWidgetSelected;

    bool IsPurchased() const;
    bool IsLocked() const;
    bool HaveEnoughCurrencyToPurchase() const;
    bool CanPurchase() const;
    void SetSelected(bool selected);
    /// Dresses the node for its skill, or as an empty place.
    void Setup();

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSkillPurchased(const BaseUpgrade& bought);
    void SetCanAffordIndicator() const;
    void SetWidgetColor() const;
};

/// Marks a line between two nodes.
class UpgradeLineAnimator : public Component {};

}  // namespace game
