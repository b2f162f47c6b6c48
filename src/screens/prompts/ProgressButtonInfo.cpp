/*
 * Fills a button while it is held and drains it on release, raising OnProgressFilled when full.
 */
#include "screens/prompts/ProgressButtonInfo.h"

#include "app/controls/Refusal.h"
#include "screens/hud/HudKit.h"

namespace game {
namespace {

// Of the whole hold, each real second.
constexpr float kFillRate = 1.2F;
constexpr float kDrainRate = 3;

}  // namespace

void ProgressButtonInfo::OnFrame() {
    if (actionButtonHeld && Progress < 1) {
        // A full hold takes about 0.83 seconds, and a full drain a third of a second.
        Progress += kFillRate * Time::UnscaledDelta();
        if (Progress >= 1) {
            completeParticles->SetActive(true);
            OnProgressFilled.Raise();
            // Emptied after the event, so holding on fills it again and raises the event anew.
            Progress = 0;
        }
    } else {
        Progress -= kDrainRate * Time::UnscaledDelta();
    }
    // Draining can overshoot: 0.02 less 0.048 is below zero and becomes 0.
    Progress = Clamp01(Progress);
    glowProgressCanvasGroup->alpha = Progress;
    progressImage->fillAmount = Progress;
}

void ProgressButtonInfo::Reset() {
    Progress = 0;
    completeParticles->SetActive(false);
}

void ProgressButtonInfo::CannotAffordClicked() const {
    ShowRefusal(*cannotAffordRectTransform, *cannotAffordImageCanvasGroup, 1.6F, 0.2F);
}

}  // namespace game
