#pragma once

#include "content/models/humanoid/BodyKit.h"

namespace game::content {

struct FaceLook {
    Color skin = palette::kSkin;
    Color hair = palette::kBark;
    /// Degrees that the brows dip towards the nose; below 0 looks kindly.
    float frown = 0;
    float nose = 0.05F;
    bool smile = true;
    bool blush = false;
};

/// The parts that the characters share. They all have the same skeleton and head, so that one can replace another.
class CharacterKit : public BodyKit {
public:
    static constexpr Vec3 kHead{0.54F, 0.48F, 0.5F};
    /// In the head's space.
    static constexpr float kFaceZ = kHead.z / 2;
    static constexpr float kEyeY = 0.235F;
    static constexpr float kEyeX = 0.115F;

    explicit CharacterKit(MeshKit& meshKit) : BodyKit(meshKit, {}, 6) {}

    /// The head with its eyes, brows, nose, ears and back hair.
    void Face(const FaceLook& look);
    void Belt(const TrunkShape& trunk, Color strap, Color buckle);
    /// A ring round both wrists, or both shins.
    void Cuffs(float radius, Color color);
    void BootTops(float radius, float height, Color color);
    /// Eight-sided with a flat front, like the trunk, and as deep as `depth` times its width.
    MeshKit::Part Wrap(const std::vector<Vec2>& profile, Color color, float depth = 0.8F);
    /// Coat tails or a robe: it hangs from the waist, and its hem follows the thighs.
    void Skirt(float top, float bottom, float length, Color color, Color hem);
    /// A flat star in x and y.
    MeshKit::Part Star(float radius, Color color);
};

// One for each character.
void BuildSheriff(CharacterKit& body);
void BuildLumberjack(CharacterKit& body);
void BuildRanger(CharacterKit& body);
void BuildDrifter(CharacterKit& body);
void BuildLamplighter(CharacterKit& body);
void BuildTinker(CharacterKit& body);
void BuildAlchemist(CharacterKit& body);
void BuildStormcaller(CharacterKit& body);

}  // namespace game::content
