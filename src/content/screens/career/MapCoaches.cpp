/*
 * Builds two hidden popups in which the coach speaks on the career map, one leading to the bowling
 * tutorial and one to multiplayer. Both have a canvas of their own, a speech bubble with a bar,
 * and a button that stands in for one on the map and calls the same method. The map's markers,
 * scroll view and multiplayer button must exist by then, as they are read from CareerMapUi during
 * the build.
 */
#include "content/screens/career/CareerScreens.h"
#include "content/screens/career/TappingHand.h"
#include "content/screens/economy/TopBars.h"
#include "content/theme/Kit.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/meta/career/BowlingTutorialCareermapCoachVarek.h"
#include "game/meta/career/CareerMapUi.h"
#include "game/meta/career/LevelIconUi.h"
#include "game/meta/career/TimerSliderSaga.h"
#include "game/meta/dashboard/widgets/CutoutMaskUI.h"

namespace brix {
namespace {

using namespace ui;

constexpr Place kBarPlace = BottomStrip(18, 14, 48);

GameObject& AddCoachPopup(GameObject& root, std::string name) {
    GameObject& popup = Hidden(AddNode(root, std::move(name)));
    MakeCanvas(popup, kMenuPopupOrder);
    FadeIn(popup);
    return popup;
}

/// Returns the bubble.
Image& AddSpeech(GameObject& popup, std::string speech) {
    constexpr float kBubbleHeight = 520;
    Image& bubble = AddCoach(popup, std::move(speech), "point", Side::Left, 660).bubble;
    // kBubbleHeight is the bubble's vertical position, not its size; the x that it got from
    // AddCoach is moved 130 to the left.
    bubble.GetRect().SetAnchoredPosition({bubble.GetRect().AnchoredPosition().x - 130, kBubbleHeight});
    return bubble;
}

/// A thin bar along the foot of the bubble, without a track.
Slider& AddReadingBar(Image& bubble, Color color) {
    GameObject& track = AddNode(bubble, "Bar", kBarPlace);
    // Without this the bubble's layout could place the bar like a piece of its content instead of
    // at the foot.
    RectTransform::Of(track).ignoreLayout = true;
    auto& slider = track.Add<Slider>();
    slider.fill = AddBox(track, Fill(), FlatBox(color, 7)).GetRect();
    // White leaves the colour of the fill unchanged while the slider is disabled.
    slider.disabledTint = kWhite;
    return slider;
}

void AddBowlingCoach(GameObject& root, CareerMapUi& map) {
    constexpr float kHoleSize = 230;
    // The speech below says level 4, which is index 3 here because markers are numbered from 1.
    // The constant has to agree with that text and with the title of the level's details.
    const Ref<LevelIconUi> level = map.levelIconUi.at(GlobalVariables::kBowlingTutorialLevelIndex);
    GameObject& popup = AddCoachPopup(root, "BowlingCoach");
    auto& spotlight = AddNode(popup, "Spotlight").Add<CutoutMaskUI>();
    GameObject& hole = AddNode(popup, "LearnToBowl", Sized(kHoleSize, kHoleSize));
    spotlight.color = kInk.WithAlpha(0.72F);
    spotlight.hole = RectTransform::Of(hole);
    spotlight.radius = kHoleSize / 2;
    // The top bar's blocker lies between the hole and the marker.
    MakeButton(hole).onClick.Add(level, &LevelIconUi::Clicked);
    AddTappingHand(hole, Center(36, -40, 150, 150));

    Image& bubble = AddSpeech(popup,
                              "Great batting! Now let's see you with the ball. Tap <color=#E08A00>level 4</color> "
                              "to learn how to bowl.");
    map.bowlingCoachPopup = popup;
    map.bowlingCoachSlider = AddReadingBar(bubble, kMuted);
    map.bowlingTutorialLevel = level->gameObject;
    map.maskImage = hole;

    popup.Add<BowlingTutorialCareermapCoachVarek>().ScrollRect = map.scrollSnap;
    auto& timer = popup.Add<TimerSliderSaga>();
    // Lies exactly on the muted bar made before it and, being added later, in front of it.
    timer.slider = AddReadingBar(bubble, kOrange);
    timer.varekPopup = popup;
}

void AddMultiplayerCoach(GameObject& root, CareerMapUi& map) {
    GameObject& popup = AddCoachPopup(root, "MultiplayerCoach");
    AddDim(popup);
    Image& bubble = AddSpeech(popup,
                              "You're ready for real rivals! <color=#E08A00>Multiplayer</color> is open: take on "
                              "other players and win trophies.");
    map.multiplayerCoachPopup = popup;
    map.multiplayerCoachSlider = AddReadingBar(bubble, kOrange);
    map.multiplayerCoachSlider->maxValue = CareerMapUi::kCoachSliderEnd;

    // It stands exactly on the map's own button, to show where that is.
    Button& button = AddButton(popup, Fill(), "Multiplayer", ButtonKind::Main, "icons/players");
    const RectTransform& own = RectTransform::Of(*map.multiplayerButton);
    // The copied anchors and offsets give the same spot as long as the popup covers the same area
    // as the map's root.
    SetPlace(Named("TryMultiplayer", button), {own.anchorMin, own.anchorMax, own.AnchoredPosition(), own.sizeDelta});
    button.onClick.Add(&map, &CareerMapUi::MultiplayerStartTutorialDone);
    button.onClick.Add(&map, &CareerMapUi::OnClickMultiplayer);
    Pulse(button);
    // The turn is about the point that the finger taps, so the tip stays there while the hand,
    // which otherwise hangs below it, comes from above.
    AddTappingHand(button, Center(0, 40, 150, 150)).SetLocalEulerAngles({0, 0, 200});
}

}  // namespace

void AddMapCoaches(GameObject& root, CareerMapUi& map) {
    AddBowlingCoach(root, map);
    AddMultiplayerCoach(root, map);
}

}  // namespace brix
