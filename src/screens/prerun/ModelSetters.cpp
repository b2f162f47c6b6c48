/*
 * Puts the browsed character or gun on display.
 */
#include "screens/prerun/ModelSetters.h"

#include "app/frame/App.h"
#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "screens/prerun/GamePrepareDialog.h"

namespace game {
namespace {
constexpr float kTurnTime = 8;
}

void CharacterModelSetter::SetCharacterModel(const CharacterConfig* config) const {
    cigar->SetActive(config->hasCigar);
    skinnedMesh->mesh = config->mesh;
    // The index comes from the page, not from config, so the page must already hold this
    // character. It is set before the trigger, so that the switch finds the new value.
    characterAnimator->SetInteger("CharacterIndex",
                                  GamePrepareDialog::Find()->characterSelection->SelectedCharacterIndex());
    characterAnimator->SetTrigger("CharacterSwitched");
}

void GunModelSetter::SetGunModel(const GunConfig* gun) {
    const std::vector<GunConfig>& all = App::Database->guns;
    // Guns are matched by address: a copy of a config would hide every model.
    for (size_t i = 0; i < guns.size() && i < all.size(); ++i) guns[i]->SetActive(&all[i] == gun);
    gunContent->SetLocalRotation(kNoRotation);
    // Without this, each newly shown gun would add another spin to the turntable.
    rotationTween.Kill();
    rotationTween =
        TweenSpin(*gunContent, {0, -360, 0}, kTurnTime).SetEase(Ease::Linear).SetLoops(Tween::kForever).InRealTime();
}

}  // namespace game
