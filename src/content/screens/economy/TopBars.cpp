/*
 * Builds the bar of coins, energy, feedback and settings for two menus, and the pool of icons that
 * fly on a reward. One template makes both bars, which differ only in their component type and
 * settings handler. The bar has a canvas of its own below the popups, while the flying icons use
 * the popups' order and so pass over the bar.
 */
#include "content/screens/economy/TopBars.h"

#include "content/theme/Kit.h"
#include "game/meta/economy/GenericAnimation.h"
#include "game/meta/economy/TopBarUIDashboard.h"
#include "game/meta/economy/TopBarUi.h"

namespace brix {
namespace {

using namespace ui;

void AddEnergyTimer(GameObject& root, TopBar& bar) {
    // Tucked, the tab covers 50 to 102 units from the top, wholly behind the energy chip at 40 to
    // 108. Dropped by 64 it covers 114 to 166, just clear of the chip.
    constexpr Place kTucked = TopRight(335, 50, 176, 52);
    constexpr float kDrop = 64;
    Image& tab = Hidden(Named("EnergyTimer", AddBox(root, kTucked, FlatBox(kInk.WithAlpha(0.9F), 26))));
    AddPicture(tab, Left(16, 0, 30, 30), "icons/clock", kMuted);
    bar.lifeTimerText = Named("NextLife", AddLabel(tab, Fill(48, 0, 14, 0), "", kStrong.Sized(30).Tinted(kYellow)));
    bar.timerHolder = tab.GetRect();
    bar.timerHolderStartPos = kTucked.position;
    bar.timerHolderEndPos = kTucked.position - Vector2{0, kDrop};
}

// Bar is deduced from the handler's type, so openSettings has to be declared in the bar class
// itself; an inherited one would deduce the base class. Bar must derive from TopBar, whose fields
// and feedback handler are used here.
template <class Bar>
Bar& AddTopBar(GameObject& canvas, void (Bar::*openSettings)()) {
    GameObject& root = AddNode(canvas, "TopBar");
    MakeCanvas(root, kTopBarOrder);
    Bar& bar = root.Add<Bar>();
    // Goes before the chips, so the tucked timer is drawn behind them.
    AddEnergyTimer(root, bar);
    bar.coinCount = Named("Coins", AddChip(root, kCoinChipPlace, "icons/coin").amount);
    bar.currentLifeText = Named("Lives", AddChip(root, kEnergyChipPlace, "icons/energy").amount);
    AddIconButton(root, "Feedback", TopRight(164, 24, 100, 96), "icons/mail")
        .onClick.Add(&bar, &TopBar::OnClickFeedback);
    AddIconButton(root, "Settings", TopRight(40, 24, 100, 96), "icons/settings").onClick.Add(&bar, openSettings);
    // Added last to lie over the chips and buttons, whose touches it can then catch.
    bar.UiBlocker = AddTouchArea(root, "Blocker").gameObject;
    return bar;
}

void BuildFlyingIcon(GameObject& root) {
    SetPlace(root, Sized(84, 84));
    // Neither the canvas nor the image takes touches, so an icon in flight can't swallow a tap
    // meant for what is below.
    MakeCanvas(root, kMenuPopupOrder).receivesTouches = false;
    root.Add<Image>().raycastTarget = false;
}

}  // namespace

void AddCareerTopBar(GameObject& canvas) {
    AddTopBar(canvas, &TopBarUi::OpenSettings);
}

TopBarUIDashboard& AddDashboardTopBar(GameObject& canvas) {
    return AddTopBar(canvas, &TopBarUIDashboard::SettingsClicked);
}

void AddRewardFlights(GameObject& canvas) {
    auto& flights = AddNode(canvas, "RewardFlights").Add<GenericAnimation>();
    flights.templateObject = {"RewardIcon", &BuildFlyingIcon};
    flights.m_sprites = {{SpriteTypes::Coin, Sprite{"icons/coin"}},
                         {SpriteTypes::Trophy, Sprite{"icons/trophy"}},
                         {SpriteTypes::Star, Sprite{"icons/star_on"}},
                         {SpriteTypes::Energy, Sprite{"icons/energy"}}};
}

}  // namespace brix
