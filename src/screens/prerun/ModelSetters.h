#pragma once

#include <vector>

#include "app/Prelude.h"

namespace engine {
class Animator;
class SkinnedMeshRenderer;
}  // namespace engine

namespace game {

struct CharacterConfig;
struct GunConfig;

/// Dresses a display model as a character.
class CharacterModelSetter : public Component {
public:
    SkinnedMeshRenderer* skinnedMesh = nullptr;
    GameObject* cigar = nullptr;
    Animator* characterAnimator = nullptr;

    void SetCharacterModel(const CharacterConfig* config) const;
};

/// Shows one gun on a turntable.
class GunModelSetter : public Component {
public:
    /// One model for each gun of the database, in its order.
    std::vector<GameObject*> guns;
    GameObject* gunContent = nullptr;

    void SetGunModel(const GunConfig* gun);
    void OnDisable() override { rotationTween.Kill(); }

private:
    Tween rotationTween;
};

}  // namespace game
