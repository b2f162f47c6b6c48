/*
 * Shows which resource a node gives, with an icon that follows it. Setup links icon and node,
 * fades in and picks the sprite from the node's class; Hide fades out and then deactivates.
 */
#include "screens/worldwidgets/ResourceTypeHoverInfo.h"

#include "app/run/Helper.h"
#include "screens/hud/HudKit.h"
#include "world/resources/ScrapResourceBehaviour.h"
#include "world/resources/StoneResourceBehaviour.h"
#include "world/resources/WoodResourceBehaviour.h"

namespace game {

void ResourceTypeHoverInfo::Setup(ResourceBehaviour* resource) {
    resourceBehaviour = resource;
    resource->typeHoverInfo = this;
    Refade(*canvasGroup, 0.85F, 0.2F);
    if (dynamic_cast<WoodResourceBehaviour*>(resource)) {
        resourceImage->sprite = App::Database->wood.sprite;
    } else if (dynamic_cast<StoneResourceBehaviour*>(resource)) {
        // Stone nodes show the metal sprite.
        resourceImage->sprite = App::Database->metal.sprite;
    } else if (dynamic_cast<ScrapResourceBehaviour*>(resource)) {
        resourceImage->sprite = App::Database->scrap.sprite;
    }
}

void ResourceTypeHoverInfo::OnLateFrame() {
    if (!resourceBehaviour) return;
    // The icon sits 2 units above the node's position.
    rectTransform->SetAnchoredPosition(
        Helper::ConvertWorldPositionToCanvasAnchorPosition(resourceBehaviour->Position() + kUp * 2.F));
}

void ResourceTypeHoverInfo::Hide(bool animate) {
    // Even without animation the fade takes 0.05 seconds, so the icon is still active when this
    // returns.
    Refade(*canvasGroup, 0, animate ? 0.2F : 0.05F).OnComplete([this] { Deactivate(); });
}

}  // namespace game
