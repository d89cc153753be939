/*
 * Builds two popups on demand: a welcome gift of coins and energy, and an offer of energy for
 * watching a video. A builder adds the screen's logic component to the root, creates the widgets,
 * and stores in that component the ones it has to change later. Taps go straight to the
 * component's methods. The gift icons end their flight at the chips of the top bar, so they share
 * its place constants.
 */
#include "content/screens/economy/EconomyScreens.h"

#include <fmt/core.h>

#include "content/screens/ScreenCatalogue.h"
#include "content/screens/economy/TopBars.h"
#include "content/theme/Kit.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/meta/dashboard/widgets/MoveAlongPath.h"
#include "game/meta/economy/OutOfResourceUi.h"
#include "game/meta/economy/WelcomePack.h"

namespace brix {
namespace {

using namespace ui;

// Centre of the popup's right half, shared by the caption, the cards, the icons and the button,
// which therefore move together.
constexpr float kGiftColumn = 270;
constexpr float kGiftRow = 60;
constexpr float kGiftWidth = 250;

/// A gift's card, in the panel; its icon lies outside, since it flies on when the panel has gone.
Text& AddGiftCard(Image& panel, float x, std::string caption) {
    Image& card = AddBox(panel, Center(kGiftColumn + x, kGiftRow - 30, kGiftWidth, 320), BoxOf(Surface::Card));
    AddLabel(card, BottomStrip(16, 40), std::move(caption), kCaption);
    // The returned amount label starts empty; the pack keeps it to fill it in.
    return AddLabel(card, BottomStrip(56, 76, 10), "", kScore.Sized(68));
}

MoveAlongPath& AddGiftIcon(GameObject& root, float x, std::string icon, Place chip) {
    constexpr float kSize = 160;
    constexpr float kFlightSpeed = 1300;
    const Place start = Center(kGiftColumn + x, kGiftRow + 16, kSize, kSize);
    Place landing = chip;
    // Moves the target from the chip's centre to the middle of the square at its left end, where
    // the chip's icon is. For the coin chip of 260 by 68 that is (260 - 68) / 2 = 96 units to the
    // left.
    landing.position.x -= (chip.sizeDelta.x - chip.sizeDelta.y) / 2;

    // The order of the children is the route: start, a swerve up and to the left, then the
    // landing. The mover reads them from this parent, so any extra child would become another
    // stop.
    GameObject& markers = AddNode(root, "Path");
    AddNode(markers, "Start", start);
    AddNode(markers, "Swerve", Center(kGiftColumn + x - 170, kGiftRow + 110, 0, 0));
    AddNode(markers, "Landing", landing);

    // Starts exactly on the first marker, so the flight begins without a jump. The pop-in plays on
    // the picture inside, the flight on the holder, and neither disturbs the other.
    GameObject& holder = AddNode(root, "Gift", start);
    PopIn(AddPicture(holder, Fill(), std::move(icon)), 0.25F);
    auto& mover = holder.Add<MoveAlongPath>();
    // Kept off so that the icon rests on its card at first. The pack holds the returned mover and
    // can enable it.
    mover.SetEnabled(false);
    mover.toAnimate = holder;
    mover.parentTransform = markers;
    mover.getTransformsFromParent = mover.is2D = true;
    mover.speed = kFlightSpeed;
    mover.easeType = Ease::InQuad;
    return mover;
}

void BuildWelcomePack(GameObject& root) {
    // Gives 125 + 14 = 139, so the cards' facing edges are 28 units apart. The button's width of
    // 528 is both cards plus that gap.
    constexpr float kApart = kGiftWidth / 2 + 14;
    auto& pack = root.Add<WelcomePack>();
    MakeCanvas(root, kMenuPopupOrder);
    // Holds only the popup. The icons are added to the root later, so they lie over it and stay
    // when it is hidden.
    pack.bg = AddNode(root, "Pack");
    const Popup popup = AddPopup(pack.bg, "Welcome Pack", {1240, 740}, Closable::No);
    AddRays(popup.panel, Center(-320, 10, 620, 620));
    Pulse(AddPicture(popup.panel, Center(-320, 10, 480, 480), "rewards/welcome_pack_open"), 0.03F);
    AddLabel(popup.panel, Center(kGiftColumn, 246, 580, 60), "A gift to start your career!", kStrong.Sized(38));
    pack.coinText = Named("PackCoins", AddGiftCard(popup.panel, -kApart, "Coins"));
    pack.energyText = Named("PackEnergy", AddGiftCard(popup.panel, kApart, "Energy"));

    Button& collect = AddButton(popup.panel, Center(kGiftColumn, -240, 528, 130), "Collect");
    Pulse(collect, 0.03F);
    collect.onClick.Add(&pack, &WelcomePack::CollectCoins);
    pack.collectButtonTransform = collect.gameObject;
    pack.coin = AddGiftIcon(root, -kApart, "icons/coin_pile", kCoinChipPlace);
    pack.energy = AddGiftIcon(root, kApart, "icons/energy", kEnergyChipPlace);
}

void BuildOutOfEnergy(GameObject& root) {
    auto& screen = root.Add<OutOfResourceUi>();
    MakeCanvas(root, kMenuPopupOrder);
    const Popup popup = AddPopup(root, "Out of Energy", {1160, 720});
    screen.holder = popup.panel.GetRect();
    // The close button exists because this popup keeps the default of being closable; with
    // Closable::No there would be none to wire up.
    popup.close->onClick.Add(&screen, &OutOfResourceUi::CloseOutOfResource);

    AddPicture(popup.panel, BottomLeft(10, 3, 520, 520), "coach/sad");
    GameObject& column = AddNode(popup.body, "Offer", RightStrip(0, 580));
    AddLabel(column, TopStrip(10, 100), "Every match takes one energy. Catch your breath!", kBody);
    Image& well = AddBox(column, TopStrip(130, 200), BoxOf(Surface::Well));
    AddPicture(well, Left(50, 0, 140, 140), "icons/energy");
    AddLabel(well, Fill(200, 24, 30, 130), "Next energy in", kCaption.Sized(32));
    screen.message = Named("TimeLeft", AddLabel(well, Fill(200, 70, 30, 16), "", kScore));
    // The number is read once, while the screen is being built. A reward of 3 gives "Or get +3
    // right now", with the +3 in yellow.
    AddIconLabel(column, BottomStrip(146, 80), "icons/energy",
                 fmt::format("Or get <color=yellow>+{}</color> right now", GlobalVariables::livesRewardedOnWatchAd),
                 kHeading.Sized(42));
    screen.watchVideoButton = AddButton(column, BottomStrip(4, 124), "Watch video", ButtonKind::Main, "icons/video");
    screen.watchVideoButton->onClick.Add(&screen, &OutOfResourceUi::WatchVideoForReward);
}

}  // namespace

// Hands over the builders without running them, so this has to happen before either screen is
// first opened.
void RegisterEconomyScreens() {
    RegisterScreen(Screen::WelcomePack, &BuildWelcomePack);
    RegisterScreen(Screen::OutOfResource, &BuildOutOfEnergy);
}

}  // namespace brix
