/*
 * Plays a short burst of icons flying out from a point. Sparks returns a hidden object; activating
 * it starts the burst, and SparkBurst deactivates it again after 0.55 seconds, so each activation
 * replays it. Positions follow from index and age alone, on unscaled time, so it also runs while
 * the game is paused.
 */
#include "content/widgets/Widgets.h"

namespace game::content::ui {
namespace {

constexpr int kSparkCount = 10;
constexpr float kSeconds = 0.55F;
constexpr float kGoldenAngle = 2.39996F;  // scatters evenly without touching the game's random numbers

class SparkBurst : public Component {
public:
    SparkBurst(const Sprite* sparkSprite, Color sparkColor, float distance)
        : sprite(sparkSprite), color(sparkColor), reach(distance) {}

    /// Most bursts never play, so the sparks are only made now.
    void OnCreate() override {
        for (Image*& spark : sparks) {
            spark = &Icon(this, "", Centered(Vec2(reach / 2)), color);
            spark->sprite = sprite;
        }
    }
    void OnEnable() override {
        age = 0;
        // Placing the sparks at once keeps the end of the last burst from showing for a frame.
        Show();
    }
    void OnLateFrame() override {
        age += Time::UnscaledDelta();
        Show();
        if (age >= kSeconds) Deactivate();
    }

private:
    void Show() const {
        const float t = Clamp01(age / kSeconds);
        for (size_t i = 0; i < sparks.size(); ++i) {
            const float angle = float(i) * kGoldenAngle;
            // Four strengths take turns, 0.55, 0.7, 0.85 and 1, and set both size and distance.
            // With a reach of 100 the strongest spark flies from 25 to 100.
            const float strength = 0.55F + 0.15F * float(i % 4);
            const float distance = reach * strength * (0.25F + 0.75F * Evaluate(Ease::OutQuad, t));
            GameObject& spark = *sparks[i]->gameObject;
            spark.SetLocalPosition({std::cos(angle) * distance, std::sin(angle) * distance, 0});
            spark.SetLocalEuler({0, 0, angle * kToDegrees + 120 * t});
            spark.SetLocalScale(strength * (1 - t * t));
        }
    }

    const Sprite* sprite;
    Color color;
    float reach;
    std::array<Image*, kSparkCount> sparks{};
    float age = 0;
};

}  // namespace

GameObject& Sparks(Parent parent, Color color, float reach, std::string_view icon) {
    RectTransform& root = Hidden(Node(parent, "Sparks", Sized(0, 0)));
    // Keeps a burst under a row or column from taking up a slot.
    root.ignoreLayout = true;
    root.gameObject->Add<SparkBurst>(IconNamed(icon), color, reach);
    return *root.gameObject;
}

}  // namespace game::content::ui
