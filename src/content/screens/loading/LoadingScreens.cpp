/*
 * Draws one night scene for two uses: bare as the intro, and behind a progress bar and label on a
 * hidden curtain canvas. Both go through AddNightSky, which places stars and embers by index
 * instead of by chance, so the two pictures match. The curtain's sky and its loading display sit
 * in separate canvas groups, whose pointers LoadingCurtain receives.
 */
#include "content/screens/loading/LoadingScreens.h"

#include "app/frame/LoadingCurtain.h"
#include "content/widgets/Buttons.h"

namespace game::content {
namespace {

using namespace ui;

constexpr int kStarCount = 46;
constexpr int kEmberCount = 16;

/// An even scatter in [0, 1) that leaves the game's random numbers alone.
float Scatter(int index, float step) { return std::fmod(0.37F + float(index) * step, 1.F); }

/// Embers that rise and fade, by the real-time clock so that they carry on from the intro to the curtain.
class RisingEmbers : public Component {
public:
    std::vector<Image*> embers;

    void OnLateFrame() override {
        for (int i = 0; i < int(embers.size()); ++i) {
            // Between 0.1 and 0.22 lives a second: ember 0 scatters to 0.37, so its speed is about
            // 0.144 and one rise takes about 7 seconds.
            const double speed = 0.1 + 0.12 * Scatter(i, 0.414F);
            const auto life = float(std::fmod(Time::UnscaledNow() * speed + Scatter(i, 0.618F), 1.0));
            const float sway = 40 * std::sin(life * 7 + float(i));
            embers[i]->Rect().SetAnchoredPosition(
                {(Scatter(i, 0.755F) - 0.5F) * (500 + 1100 * life) + sway, 60 + 760 * life});
            // Alpha is zero at both ends of a life, which hides the jump from the top back to the
            // bottom.
            embers[i]->color.a = std::sin(life * kPi);
        }
    }
};

void AddNightSky(Parent parent) {
    Image& sky = Box(parent, Fill(-2), kNight);
    sky.blocksPointer = true;
    sky.gradient = {4.4F, 2.5F, 2.3F, 1};
    for (int i = 0; i < kStarCount; ++i) {
        const Vec2 anchor{Scatter(i, 0.7549F), 0.36F + 0.63F * Scatter(i, 0.5698F)};
        // Squaring the index breaks up the even steps. The one value sets both size, 8 to 22, and
        // alpha, 0.2 to 0.7.
        const float strength = Scatter(i * i, 0.318F);
        Icon(sky, "sparkle", Around(anchor, {0, 0}, Vec2(8 + 14 * strength)), kCream.WithAlpha(0.2F + 0.5F * strength));
    }
    Glow(sky, Around(kBottom, {0, 130}, {1700, 760}), kEmber.WithAlpha(0.42F));
    // Side by side and mirrored, the tree line covers the widest screen.
    for (int i = -2; i < 2; ++i) {
        // Centres fall at -1200, -400, 400 and 1200; a width of 802 on a step of 800 overlaps
        // neighbours by 2 and leaves no seam.
        Image& trees = Icon(sky, "tree_line", Around(kBottom, {float(i) * 800 + 400, 150}, {802, 300}));
        trees.gameObject->SetLocalScale({i % 2 == 0 ? 1 : -1, 1, 1});
    }
    // Stays inactive until its list of embers is full.
    RectTransform& embers = Hidden(Node(sky, "Embers"));
    auto& rising = embers.gameObject->Add<RisingEmbers>();
    for (int i = 0; i < kEmberCount; ++i) {
        const Place place = Around(kBottom, {0, 0}, Vec2(14 + 16 * Scatter(i, 0.271F)));
        rising.embers.push_back(&Glow(embers, place, kAmber.WithAlpha(0)));
    }
    embers.gameObject->SetActive(true);
    GameTitle(sky, kCenter, {0, 140});
}

}  // namespace

void AddLoadingCurtain(GameObject& parent) {
    Canvas& canvas = Hidden(ScreenCanvas(parent, "LoadingCurtain", kCurtainOrder));
    auto& curtain = canvas.gameObject->Add<LoadingCurtain>();
    curtain.backgroundCanvasGroup = &Group(canvas, "Background");
    AddNightSky(curtain.backgroundCanvasGroup);
    CanvasGroup& loading = Group(canvas, "Loading", At(kCenter, {0, -200}, {720, 110}), 0);
    curtain.loadingCanvasGroup = &loading;
    curtain.progressBar = &Meter(loading, TopBand(0, 30));
    Outlined(Label(loading, "LOADING", BottomBand(10, 50)));
}

void AddIntroScreen(GameObject& parent) { AddNightSky(ScreenCanvas(parent, "IntroScreen")); }

}  // namespace game::content
