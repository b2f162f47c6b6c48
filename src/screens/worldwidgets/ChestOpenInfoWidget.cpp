/*
 * Drops any earlier fill, runs the ring from empty to full over the duration, then deactivates.
 */
#include "screens/worldwidgets/ChestOpenInfoWidget.h"

#include "screens/hud/HudKit.h"

namespace game {

void ChestOpenInfoWidget::Setup(float duration) {
    KillTweens(image);
    image->fillAmount = 0;
    TweenFill(*image, 1, duration).OnComplete([this] { Deactivate(); });
}

}  // namespace game
