/*
 * Builds the career map: a paged landscape with level markers, page arrows, menu buttons, a note
 * for locked levels and, in debug mode, a tuning panel. The root's CareerMapUi is the shared
 * state, whose fields the helpers fill and to whose methods they bind buttons. AddLandscape has to
 * come first, since it reads the layout asset and sets scrollSnap and levelIconUi, which the
 * arrows, the locked note and the coaches use. AddMenuButtons has to precede AddMapCoaches, which
 * copies the place of the multiplayer button.
 */
#include <fmt/core.h>

#include "content/screens/career/CareerScreens.h"
#include "content/theme/Kit.h"
#include "engine/core/Json.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/UiTweens.h"
#include "game/frame/startup/ProjectSetting.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/frame/state/HalvaneConfig.h"
#include "game/meta/career/CareerMapAnimsUi.h"
#include "game/meta/career/CareerMapUi.h"
#include "game/meta/career/LevelIconUi.h"
#include "game/meta/economy/TopBarUi.h"

namespace brix {
namespace {

using namespace ui;

constexpr float kMarkerSize = 176;

void AddStarsUnder(GameObject& marker, LevelIconUi& icon) {
    constexpr Place kPlaces[] = {Center(-62, -88, 66, 66), Center(0, -104, 78, 78), Center(62, -88, 66, 66)};
    for (const Place& place : kPlaces) icon.stars.emplace_back(AddPicture(marker, place, "icons/star_off"));
    icon.starsSprite = {Sprite{"icons/star_on"}, Sprite{"icons/star_off"}};
}

/// A tag that bobs over the marker and is part of its button.
GameObject& AddPlayerPin(GameObject& marker) {
    constexpr float kHeight = 164;
    GameObject& pin = AddNode(marker, "Pin", Center(0, kHeight, 210, 84));
    const BoxStyle look = BoxOf(ButtonKind::Main);
    // Turned by 45 degrees, the square shows a corner below the tag as its pointer. It is added
    // before the tag, which then covers its upper part.
    AddBox(pin, Bottom(0, -22, 40, 40), FlatBox(look.lipColor, 6)).gameObject->SetLocalEulerAngles({0, 0, 45});
    // The tag spans 122 to 206 above the marker's centre, beyond the 88 that the marker itself
    // reaches, so it has to catch taps of its own to count as part of the button.
    AddBox(pin, Fill(), look).raycastTarget = true;
    AddLabel(pin, Fill(8, 4, 8, 4), "NEXT", kHeading.Tinted(kInk));
    return pin;
}

/// Sets the pin bobbing; only the one that is shown ever starts.
class Bob final : public Component {
    void OnStart() override {
        RectTransform& rect = RectTransform::Of(*gameObject);
        // Relative to where the pin stands when it starts: from 164 it rises to 184 in 0.6
        // seconds, then Yoyo brings it back.
        Tweens::AnchoredMove(rect, Axis::Y, rect.AnchoredPosition().y + 20, 0.6F)
            .SetEase(Ease::InOutSine)
            .SetLoops(Tween::kForever, LoopType::Yoyo);
    }
};

// Children are drawn in the order in which they are added, so both glows lie behind the icon, and
// the number, the stars and the pin in front of it. The marker looks locked until its LevelIconUi,
// which gets all the sprites here, changes that.
LevelIconUi& AddLevelMarker(Node map, int levelNumber, Vector2 at) {
    GameObject& marker =
        AddNode(map, fmt::format("Level{}", levelNumber), Center(at.x, at.y, kMarkerSize, kMarkerSize));
    auto& icon = marker.Add<LevelIconUi>();
    icon.inActiveGlow =
        Hidden(AddPicture(marker, Center(0, -12, 250, 230), "fx/glow", kInk.WithAlpha(0.3F))).gameObject;
    icon.activeGlow = Hidden(AddNode(marker, "Glow", Sized(720, 720)));
    AddPicture(icon.activeGlow, Fill(60), "fx/glow", kYellow);
    AddRays(icon.activeGlow, Fill(), kWhite);

    icon.lockedIcon = Sprite{"map/node_locked"};
    icon.unlockedIcon = Sprite{"map/node_done"};
    icon.activeIcon = Sprite{"map/node_active"};
    icon.centralIcon = AddPicture(marker, Fill(), icon.lockedIcon.key);
    icon.levelNumber = AddLabel(marker, Center(0, 5, 120, 90), "", kHeading.Sized(68).Outlined());
    AddStarsUnder(marker, icon);
    icon.playerPin = Hidden(AddPlayerPin(marker));
    icon.playerPin->Add<Bob>();
    MakeButton(marker).onClick.Add(&icon, &LevelIconUi::Clicked);
    return icon;
}

void AddRegionSign(GameObject& page, int index, std::string name) {
    // Levels count from 1, pages from 0. With 10 levels to a page, for example, page 1 would read
    // 11-20. The text relies on LevelsPerMapPage, whereas the markers are numbered from the
    // layout's nodes, so each page of the layout needs that many nodes.
    const int first = index * GlobalVariables::LevelsPerMapPage + 1;
    GameObject& sign = AddNode(page, "Region", Center(0, 318, 600, 140));
    Image& range = AddBox(sign, Bottom(0, 0, 280, 70), FlatBox(kInk.WithAlpha(0.8F), 20));
    AddLabel(range, Fill(0, 22, 0, 2),
             fmt::format("Levels {}-{}", first, first + GlobalVariables::LevelsPerMapPage - 1), kStrong.Sized(28));
    AddRibbon(sign, Top(0, 0, 560, 88), std::move(name));
}

void AddLandscape(GameObject& root, CareerMapUi& map) {
    const Json layout = Json::LoadAsset("art/map/layout.json");
    const std::vector<Json> pages = layout["pages"].Items();
    const Vector2 size{layout["pageWidth"].Float(), layout["pageHeight"].Float()};
    const int pageCount = static_cast<int>(pages.size());
    map.scrollSnap = AddPagedView(root, Fill(), pageCount, size.x);
    GameObject& content = *map.scrollSnap->content->gameObject;

    // Each picture reaches a little under the next, or a hairline would show between them.
    const auto addPicture = [&](int page, const std::string& key) {
        Image& picture = AddPicture(content, Center(size.x * static_cast<float>(page), 0, size.x + 2, size.y), key);
        picture.fit = ImageFit::Stretch;
        // Index 0 puts the picture behind everything already in the content, so signs and markers
        // stay in front.
        picture.gameObject->SetSiblingIndex(0);
    };
    // Has to run before the pictures are added: Child(page) finds a page by its index, and each
    // picture put in at index 0 moves the pages up by one.
    for (int page = 0; page < pageCount; ++page) {
        AddRegionSign(content.Child(page), page, pages[page]["name"].String());
        for (const Json& node : pages[page]["nodes"].Items()) {
            const Vector2 at{size.x * static_cast<float>(page) + node["x"].Float(), node["y"].Float()};
            // The count of markers so far gives the level number, which therefore runs on across
            // pages: after 10 markers comes level 11. Positions are measured from the centre of
            // the content, where page 0 lies, so each further page adds one page width to x.
            map.levelIconUi.emplace_back(AddLevelMarker(content, static_cast<int>(map.levelIconUi.size()) + 1, at));
        }
    }
    addPicture(-1, "map/page_before");
    for (int page = 0; page < pageCount; ++page) addPicture(page, pages[page]["sprite"].String());
    addPicture(pageCount, "map/page_after");

    map.rewardSprite = {Sprite{"rewards/welcome_pack"}, Sprite{"rewards/welcome_pack_open"}};
    map.rewardImage = AddPicture(content, Center(-490, -250, 140, 140), map.rewardSprite[0].key);
}

void AddLockedMessage(GameObject& root, CareerMapUi& map) {
    Image& note = AddBox(root, Sized(460, 110), BoxOf(Surface::Panel));
    AddPicture(note, Left(20, 0, 64, 64), "icons/padlock");
    AddLabel(note, Fill(96, 6, 12, 6), "Win the previous level to unlock", kStrong.Sized(30).Wrapped());
    auto& animations = map.scrollSnap->content->gameObject->Add<CareerMapAnimsUi>();
    animations.lockedMsg = note.GetRect();
    animations.lockedMsgRt = GroupOf(note);
}

void AddPageArrow(GameObject& root, PagedView& view, int step) {
    const bool isBack = step < 0;
    Button& arrow = AddIconButton(root, isBack ? "PreviousPage" : "NextPage", (isBack ? Left : Right)(24, 170, 96, 110),
                                  isBack ? "icons/chevron_left" : "icons/chevron_right");
    const Ref<PagedView> pages = view;
    arrow.onClick.Add(Unowned([pages, step] { pages->ScrollToPage(pages->Page() + step); }));
    // Hides the arrow where its step would leave the pages: with three pages, the forward arrow
    // disappears on page 2, as 2 + 1 is not below 3.
    const Action<int> showIfUseful(&arrow, [&arrow, pages, step](int page) {
        arrow.gameObject->SetActive(page + step >= 0 && page + step < pages->pageCount);
    });
    view.onPageChanged.Add(showIfUseful);
    // Called once by hand, since the arrow needs its state before the first page change.
    showIfUseful(view.Page());
}

void AddMenuButtons(GameObject& root, CareerMapUi& map) {
    AddButton(root, BottomLeft(40, 30, 330, 110), "Tutorial", ButtonKind::Quiet, "icons/replay")
        .onClick.Add(&map, &CareerMapUi::OnClickReplayTutorial);

    constexpr Place kMultiplayerPlace = BottomRight(40, 30, 440, 116);
    Button& multiplayer = AddButton(root, kMultiplayerPlace, "Multiplayer", ButtonKind::Secondary, "icons/players");
    multiplayer.onClick.Add(&map, &CareerMapUi::OnClickMultiplayer);
    map.multiplayerButton = multiplayer.gameObject;

    // Has the same place as the button above but no click handler. CareerMapUi gets both objects,
    // so that either can be shown.
    Image& locked = AddPanel(root, kMultiplayerPlace, Surface::Glass);
    AddPicture(locked, Left(24, 0, 72, 72), "icons/padlock");
    AddLabel(locked, Fill(116, 12, 10, 50), "Multiplayer", kHeading.Sized(44).Left());
    AddLabel(locked, Fill(116, 66, 10, 10),
             fmt::format("Win level {} to unlock", HalvaneConfig::MULTIPLAYER_UNLOCK_LEVEL),
             kCaption.Left().Tinted(kYellow));
    map.multiplayerButtonLockedState = locked.gameObject;
}

// The two buttons pass the same step with opposite signs to `modify`. The returned label, empty at
// first, is for the value and stands between them: measured from the right, More takes 20 to 100,
// the value 110 to 260 and Less 270 to 350.
Text& AddTuningRow(Node column, CareerMapUi& map, const char* label, void (CareerMapUi::*modify)(float), float step) {
    GameObject& row = AddNode(column, label, Sized(620, 110));
    AddLabel(row, LeftStrip(16, 220), label, kCaption.Left());
    AddIconButton(row, "Less", Right(270, 0, 80, 80), "icons/minus").onClick.Add(&map, [&map, modify, step] {
        (map.*modify)(-step);
    });
    AddIconButton(row, "More", Right(20, 0, 80, 80), "icons/plus").onClick.Add(&map, [&map, modify, step] {
        (map.*modify)(step);
    });
    return AddLabel(row, RightStrip(110, 150), "", kStrong);
}

void AddTuningPanel(GameObject& root, CareerMapUi& map) {
    const Ref<GameObject> panel = Hidden(AddPanel(root, BottomLeft(140, 164, 640, 590))).gameObject;
    LayoutGroup& column = AddColumn(panel, Fill(), 10);
    map.swipeThresholdValue = AddTuningRow(column, map, "Swipe threshold", &CareerMapUi::ModifySwipeThreshold, 0.01F);
    map.driveRangePullSide = AddTuningRow(column, map, "Drive, pull side", &CareerMapUi::ModifyDriveRangePullSide, 5);
    map.driveRangeCutSide = AddTuningRow(column, map, "Drive, cut side", &CareerMapUi::ModifyDriveRangeCutSide, 5);
    Button& joystick = AddButton(column, Sized(580, 100), "Joystick", ButtonKind::Quiet);
    joystick.onClick.Add(&map, &CareerMapUi::SwitchShotJoystick);
    map.currentJoystick = LabelOf(joystick);
    // The top bar is looked up at the click, so it need not exist while the map is being built.
    AddButton(column, Sized(580, 100), "Spend energy", ButtonKind::Quiet).onClick.Add(&map, [] {
        TopBarUi::Instance->OnClickLoseEnergy();
    });
    AddIconButton(root, "Tuning", BottomLeft(400, 30, 110, 110), "icons/wrench").onClick.Add(Unowned([panel] {
        panel->SetActive(!panel->IsActiveSelf());
    }));
}

}  // namespace

void BuildCareerMap(GameObject& root) {
    auto& map = root.Add<CareerMapUi>();
    AddLandscape(root, map);
    AddPicture(root, TopLeft(30, 14, 270, 180), "logo/logo");
    AddPageArrow(root, *map.scrollSnap, -1);
    AddPageArrow(root, *map.scrollSnap, 1);
    AddMenuButtons(root, map);
    AddLockedMessage(root, map);
    if (ProjectSetting::enableDebugDefine) AddTuningPanel(root, map);
    AddMapCoaches(root, map);

    // Added last, so it lies over the map's own pieces and takes their taps while it is active.
    Image& cover = Named("Cover", AddBox(root, Fill(), FlatBox(kInk)));
    cover.raycastTarget = true;
    map.screenCoverCg = GroupOf(cover);
}

}  // namespace brix
