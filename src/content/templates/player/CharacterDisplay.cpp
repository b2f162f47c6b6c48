/*
 * Builds a humanoid with a cigar and a gun in its right hand, and returns pointers to the parts so
 * that the caller can change them.
 */
#include "content/templates/player/CharacterDisplay.h"

#include "content/clips/player/PlayerControllers.h"
#include "content/models/MeshKit.h"
#include "content/models/characters/CharacterProps.h"
#include "content/models/humanoid/HumanoidModel.h"
#include "engine/animation/Animator.h"

namespace game::content {

CharacterDisplay AddCharacterDisplay(GameObject& parent, std::string_view gunTemplate) {
    const HumanoidModel body = AddHumanoid(parent, MeshOf("character/sheriff"), CharacterDisplayController());
    body.animator->realTime = true;
    GameObject& holder = body.skeleton.AddGrip(kRightSide, "GunHolder");
    // An unknown name leaves the holder empty instead of failing. The gun is switched on
    // explicitly, whatever state its template leaves it in.
    if (const Template* gun = Assets<Template>::Find(gunTemplate)) holder.AddChild("Gun", *gun).SetActive(true);
    return {body.object, body.renderer, &AddCigar(body.skeleton[Bone::Head]), body.animator, &holder};
}

}  // namespace game::content
