/*
 * Builds the screen on which the player arranges his fielders, with a guide on the left and the
 * ground on the right. The ground controller gets lists of zones, standing points and fielder
 * cards, and each card gets a link back to it. Everything on the ground is laid out in unscaled
 * units under one enlarged node. Both ways out save the field before the screen closes.
 */
#include "content/screens/fieldsetup/FieldSetupScreen.h"

#include <fmt/core.h>

#include "content/screens/ScreenCatalogue.h"
#include "content/theme/Kit.h"
#include "game/backend/team/TeamConfigurationDataContainer.h"
#include "game/batting/fielding/FieldingPointsHandler.h"
#include "game/frame/screens/CanvasSortingOverride.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/meta/fieldsetup/FieldConfigurationUI.h"
#include "game/meta/fieldsetup/GroundCharacterUI.h"
#include "game/meta/fieldsetup/GroundControllerUI.h"

namespace brix {

using namespace ui;

namespace {

constexpr float kGroundSize = 720;
/// Makes a card large enough for a thumb.
constexpr float kGroundScale = 1.4F;
// Radii from the innermost ring outwards, in unscaled units. The largest stays inside the ground's
// half size of 360.
constexpr float kZoneRadii[] = {100, 205, 340};
constexpr float kCardSize = 70;

struct Hint {
    const char* icon;
    const char* text;
};

constexpr Hint kHints[] = {
    {"icons/hand", "<color=yellow>Drag</color> a fielder to a free spot in his ring."},
    {"icons/players", "<color=yellow>Tap two</color> fielders to swap them."},
    {"icons/field", "Three stand inside the circle, three in the deep."},
};

void AddCards(GameObject& field, GroundControllerUI& ground) {
    // The range pictures have a parent of their own below the cards, so no fielder's range covers
    // another fielder's card.
    GameObject& ranges = AddNode(field, "Ranges");
    GameObject& cards = AddNode(field, "Cards");
    ground.centerTransform = RectTransform::Of(cards);
    for (int i = 0; i < GlobalVariables::FIELDER_COUNT; ++i) {
        BoxStyle disc = FlatBox(kWhite, kCardSize);
        disc.shadowBlur = 8;
        disc.shadowOffset = {0, -4};
        disc.shadowColor = kInk.WithAlpha(0.6F);
        Image& outline = Named(fmt::format("Fielder{}", i + 1), AddBox(cards, Sized(kCardSize, kCardSize), disc));
        outline.raycastTarget = true;
        // The ground's scale enlarges this value too, so it is divided out beforehand: a least
        // size of 140 becomes 100 here and 140 again on the screen.
        outline.minTouchSize = kLeastTouchSize / kGroundScale;
        // The inset of 4 leaves a rim of the white disc visible, and that rim is the outline the
        // card can colour when selected.
        AddPicture(outline, Fill(4), fmt::format("avatars/player_{}", i));

        auto& card = outline.gameObject->Add<GroundCharacterUI>();
        card.groundControllerUi = ground;
        card.pinOutline = outline;
        card.selectedColor = kYellow;
        card.fielderRange = AddPicture(ranges, Sized(80, 80), "field/range").GetRect();
        ground.groundCharacterUis.emplace_back(card);
    }
}

GroundControllerUI& AddGround(GameObject& field) {
    auto& ground = field.Add<GroundControllerUI>();
    ground.groundImage = AddPicture(field, Fill(), "field/ground").GetRect();
    // The order of the radii becomes the order of groundZones. A node is as wide as its ring's
    // diameter, so 205 gives 410.
    for (const float radius : kZoneRadii) {
        ground.groundZones.emplace_back(RectTransform::Of(AddNode(field, "Zone", Sized(2 * radius, 2 * radius))));
    }
    for (int point = 0; point < std::ssize(TeamConfigurationDataContainer::fieldPoints); ++point) {
        Image& spot = AddPicture(field, Sized(36, 36), "field/point", kWhite.WithAlpha(0.8F));
        auto& marker = spot.gameObject->Add<FieldingPointsHandler>();
        // The number is the index in fieldPoints and also in fieldingPointsHolders, so the three
        // must stay in step.
        marker.fieldPositionNumber = point;
        ground.fieldingPointsHolders.emplace_back(marker);
    }
    // Added after the zones and points, so the cards lie on top and get the touch first.
    AddCards(field, ground);
    return ground;
}

/// Returns its button.
Button& AddGuide(Node page) {
    Image& panel = AddPanel(page, Center(-560, -50, 640, 820));
    SlideIn(panel, {-80, 0});
    AddLabel(panel, TopStrip(36, 64, 40), "Set your field", kHeading.Sized(56).Tinted(kYellow));
    AddLabel(panel, TopStrip(104, 44, 40), "Your opponent bats against it.", kCaption.Sized(30));
    // Three rows of 138 take 414 of the 446 units and leave 32 for the two gaps; a fourth hint
    // would need a taller column.
    LayoutGroup& column = AddColumn(panel, TopStrip(176, 446));
    for (const Hint& hint : kHints) {
        Image& row = AddListRow(column, 138, Surface::Card, 572);
        AddPicture(row, Left(24, 0, 84, 84), hint.icon);
        AddLabel(row, Fill(132, 0, 20, 0), hint.text, kBody.Sized(32).Left());
    }
    return AddButton(panel, Bottom(0, 44, 440, 120), "Done", ButtonKind::Main, "icons/check");
}

void Build(GameObject& root) {
    MakeCanvas(root, static_cast<int>(CanvasSortingOrder::Popup));
    AddBackdrop(root);
    auto& screen = root.Add<FieldConfigurationUI>();

    // Scaled, the ground is 720 * 1.4 = 1008 wide and reaches from -124 to 884, clear of the
    // guide, which ends at -240.
    GameObject& holder = AddNode(root, "Holder", Center(380, 0, kGroundSize, kGroundSize));
    PopIn(holder);
    GameObject& field = AddNode(holder, "Ground");
    // The scale goes on an inner node, since the pop-in animates the holder around it.
    field.SetLocalScale(Vector3::One() * kGroundScale);
    screen.fieldObject = field;
    screen.endPosition = {-200, -380, 0};
    GroundControllerUI& ground = AddGround(field);

    // The braces are evaluated from left to right, so the guide is built before the header.
    for (Button* close : {&AddGuide(root), &AddHeader(root, "Fielding").back}) {
        // Added ahead of CloseSettings so that the field is saved while the screen is still open.
        // The back button does the same as Done, so neither of them discards the changes.
        close->onClick.Add(&ground, &GroundControllerUI::SaveConfiguration);
        close->onClick.Add(&screen, &FieldConfigurationUI::CloseSettings);
    }
}

}  // namespace

void RegisterFieldSetupScreen() {
    RegisterScreen(Screen::FieldConfigurationUI, Build);
}

}  // namespace brix
