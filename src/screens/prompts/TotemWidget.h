#pragma once

#include <vector>

#include "app/Prelude.h"
#include "app/data/Enums.h"
#include "app/frame/GameObjectPool.h"
#include "engine/ui/UiFwd.h"

namespace game {

class ResourceInfoWidget;
class TotemObject;
class TotemStatsWidget;

/// The card over a shrine: its skill, its price and a fill that grows while submit is held.
class TotemWidget : public Component, public IPoolable {
public:
    RectTransform* rectTransform = nullptr;
    Text* titleText = nullptr;
    Image* artImage = nullptr;
    ResourceInfoWidget* skullPrice = nullptr;
    ResourceInfoWidget* woodPrice = nullptr;
    ResourceInfoWidget* rockPrice = nullptr;
    CanvasGroup* canvasGroup = nullptr;
    std::vector<TotemStatsWidget*> statCurrentInfo;
    Image* progressImage = nullptr;
    GameObject* priceInfoGameObject = nullptr;

    void Setup(TotemObject* shrine);
    void SetVisible(bool visible) const;
    void CannotAffordClicked() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    /// Null for a resource that shrines do not ask for.
    ResourceInfoWidget* ChipFor(ResourceType type) const;
    bool Offered() const;
    bool CanAfford() const;
    void SubmitStarted() const;

    float unlockProgress = 0;
    Ref<TotemObject> totem;
};

}  // namespace game
