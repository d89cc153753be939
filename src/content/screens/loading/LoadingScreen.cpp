/*
 * Builds the loading screen, one root that holds three full views, a progress area, the pre-match
 * transition and some backdrops prepared for later. Each view has its own picture, logo and tip,
 * while the progress area is shared and lies over whichever view is shown. LoadingScreenUi
 * receives the parts it switches, LoadingPercentage gets the bar and its text, and each view has
 * its own TipsUI. Of the views only the sign-in one starts visible.
 */
#include "content/screens/loading/LoadingScreen.h"

#include "content/screens/loading/TransitionOverlays.h"
#include "content/theme/Controls.h"
#include "content/theme/Indicators.h"
#include "game/frame/loading/LoadingPercentage.h"
#include "game/frame/loading/LoadingScreenUi.h"
#include "game/frame/loading/TipsUI.h"
#include "game/frame/screens/CanvasSortingOverride.h"

namespace brix {
namespace {

using namespace ui;

constexpr float kMargin = 120;

const std::vector<std::string> kBattingTips = {
    "Timing is the key while playing your shots.",
    "Lofted shots are a great way to clear the in-field.",
    "Place the shots in the gaps to score more runs!!",
    "Each ball can be played in a no. of ways! Pick your shots wisely!",
};

/// What lies on every picture: the logo, and a tip on a shade that also sets off the bar.
TipsUI& AddLogoAndTip(GameObject& view) {
    AddPicture(view, Left(30, 170, 690, 460), "logo/logo");
    AddBox(view, BottomStrip(0, 360), {.top = kInk.WithAlpha(0), .bottom = kInk.WithAlpha(0.95F)});
    auto& tips = view.Add<TipsUI>();
    tips.tipsHeader = Named("TipHeader", AddLabel(view, BottomStrip(170, 50, kMargin), "TIP", kHeading.Left()));
    tips.tipsDescription =
        Named("Tip", AddLabel(view, BottomStrip(104, 64, kMargin), "", kStrong.Sized(40).Left().Shadowed()));
    // The tip starts fully transparent, so it stays unseen until its alpha is raised.
    tips.tipsDescription->color.a = 0;
    return tips;
}

GameObject& AddSignInView(LoadingScreenUi& screen) {
    GameObject& view = AddNode(screen, "SignIn");
    screen.authBg = AddBackdrop(view, "loading/batsman").gameObject;
    // Added after authBg and so drawn over it; the component gets both objects and can switch
    // between them.
    screen.OnboardingBg = AddBackdrop(view, "loading/champion").gameObject;
    AddLogoAndTip(view);
    return view;
}

// The view starts hidden. Its tips are set here, whereas the sign-in view is given none by its
// builder.
GameObject& AddSceneChangeView(LoadingScreenUi& screen, std::string name, std::string picture) {
    GameObject& view = Hidden(AddNode(screen, std::move(name)));
    AddBackdrop(view, std::move(picture));
    AddLogoAndTip(view).authTips = kBattingTips;
    return view;
}

void AddProgress(LoadingScreenUi& screen) {
    GameObject& holder = AddNode(screen, "Progress", BottomStrip(40, 64, kMargin));
    screen.loadingTextHolder = holder;
    // Hangs below its holder: the holder starts 40 above the screen's bottom, so the status spans
    // 4 to 40.
    screen.loadingText = Named("Status", AddLabel(holder, BottomStrip(-36, 36), "", kCaption.Left()));
    screen.spinner = AddSpinner(holder, Right(0, 20, 96, 96)).gameObject;
    // Bar and percentage share this node, so they can be switched together without touching the
    // spinner or the status.
    GameObject& meter = AddNode(holder, "Meter");
    screen.progressMeter = meter;
    auto& progress = holder.Add<LoadingPercentage>();
    // The right margin of 160 leaves room for the percentage, which is 150 wide.
    progress.slider = AddProgressBar(meter, Fill(0, 12, 160, 12));
    progress.percentage =
        Named("Percentage", AddLabel(meter, RightStrip(0, 150), "0%", kHeading.Sized(54).Right().Tinted(kYellow)));
}

/// Hidden pictures are rasterised in the background, so the screens that open on these later do not have to wait.
void AddCommonBackdrops(GameObject& root) {
    GameObject& holder = Hidden(AddNode(root, "CommonBackdrops"));
    for (const char* key : {"backdrops/menu", "backdrops/stadium", "backdrops/blue"}) AddBackdrop(holder, key);
}

}  // namespace

// The root draws nothing and stops no touch, because it stays shown after the pre-match overlay has cleared.
void AddLoadingScreen() {
    GameObject& root = GameObject::Create("LoadingScreen");
    MakeCanvas(root, static_cast<int>(CanvasSortingOrder::LoadingScreen));
    auto& screen = root.Add<LoadingScreenUi>();
    // A braced list is evaluated from left to right, so the views are created in the order of
    // their indices: sign-in 0, scene change 1, career map 2. Code that picks a view by index
    // depends on this order.
    screen.loadingBgs = {AddSignInView(screen), AddSceneChangeView(screen, "SceneChange", "loading/bowler"),
                         AddSceneChangeView(screen, "ToCareerMap", "loading/champion")};
    // Called after the views, or their pictures would be drawn over the bar.
    AddProgress(screen);
    screen.transtionScreen = AddPreMatchTransition(root);
    AddCommonBackdrops(root);
}

}  // namespace brix
