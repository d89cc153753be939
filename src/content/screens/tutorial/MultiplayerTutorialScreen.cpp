/*
 * Builds the overlay that leads a player through the dashboard and league screens, one hidden node
 * per stage. A Script holds a stage's words, pose, timing and staging; AddStage turns it into a
 * node with StageDirections and the stage's own component, and files it in the overlay under its
 * enum value. The stages share one coach panel, so each one's StageDirections places the coach and
 * his box afresh when its node is enabled. Build must create that panel before the stages, which
 * refer to it.
 */
#include "content/screens/tutorial/MultiplayerTutorialScreen.h"

#include <fmt/core.h>

#include "content/screens/ScreenCatalogue.h"
#include "content/screens/career/TappingHand.h"
#include "content/screens/dashboard/DashboardLayout.h"
#include "content/screens/leagues/LeaderboardScreen.h"
#include "content/screens/leagues/LeagueArt.h"
#include "content/screens/leagues/LeagueWidgets.h"
#include "content/screens/tutorial/CoachPanelLayout.h"
#include "content/theme/Kit.h"
#include "engine/ui/Cutout.h"
#include "game/backend/model/SeasonInfo.h"
#include "game/frame/screens/CanvasSortingOverride.h"
#include "game/meta/leagues/Countdown.h"
#include "game/tutorial/multiplayer/MultiplayerTutorialCoachPanel.h"
#include "game/tutorial/multiplayer/MultiplayerTutorialStages.h"
#include "game/tutorial/multiplayer/MultiplayerTutorialUi.h"

namespace brix {

using namespace ui;

namespace {

using enum CoachImageType;
using enum MultiplayerTutorialStage;

constexpr float kShade = 0.66F;
constexpr float kHandSize = 150;
/// From a stage's start until its bar begins to fill.
constexpr float kEntranceSeconds = 1;
/// Long enough for the loading screen to clear.
constexpr float kArrivalDelay = 0.6F;

/// Where the coach and his box stand so as not to hide what a stage is about.
struct Staging {
    Side coach;
    Place box;
};

// The same numbers as kBoxPlace in CoachPanelLayout.cpp, so a stage with this staging returns the
// box to where it was laid out.
constexpr Staging kBoxLow{Side::Left, Bottom(330, 70, 1040, 250)};
constexpr Staging kBoxAbovePlay{Side::Left, Center(330, -40, 1040, 250)};
// Wide, but high enough to pass over the coach: on a canvas 1080 high it ends 266 below the top,
// and his picture starts at 330.
constexpr Staging kBoxOverTabs{Side::Left, Top(265, 16, 1380, 250)};
// The coach goes to the right and the box above him: it starts at 770, and his picture ends at 760
// - 10 = 750. kRightClear is the mirror image.
constexpr Staging kLeftClear{Side::Right, Bottom(330, 770, 1040, 250)};
constexpr Staging kRightClear{Side::Left, Bottom(-330, 770, 1040, 250)};

struct Script {
    MultiplayerTutorialStage stage;
    CoachImageType pose;
    Staging staging;
    const char* line;
    /// The time to read it in; with none, the player ends the stage.
    float seconds = 0;
};

/// Moves the coach and his box to their places when its stage is shown, which is before he steps in.
class StageDirections final : public Component {
public:
    StageDirections(CoachPanel& panel, Staging staging) : panel(panel), staging(staging) {}

private:
    void OnEnable() override {
        const float side = staging.coach == Side::Left ? 1 : -1;
        // The end position is moved with the coach; otherwise his entrance would finish on the
        // side of an earlier stage.
        for (const auto& rect : {panel->coachRectForAnimation, panel->coachRectForAnimationEndPosition}) {
            const Vector2 at = rect->AnchoredPosition();
            // The absolute value makes this repeatable whichever side the last stage left him on:
            // Left gives x = -579, Right gives 579.
            rect->SetAnchoredPosition({-side * std::abs(at.x), at.y});
        }
        // A scale of -1 mirrors his picture when he stands on the right.
        panel->coachRectForAnimation->gameObject->SetLocalScale({side, 1, 1});
        SetPlace(panel->InstructionBoxWithSliderRT, staging.box);
    }

    Ref<CoachPanel> panel;
    Staging staging;
};

template <class Stage>
Stage& AddStage(MultiplayerTutorialUi& overlay, const Script& script) {
    constexpr float kWaitingBarSeconds = 2;
    // Hidden before the components are added, so StageDirections does not move the shared coach
    // during building but when the stage is shown.
    GameObject& object = Hidden(AddNode(overlay, fmt::format("Stage{}", static_cast<int>(script.stage))));
    object.Add<StageDirections>(*overlay.tutorialCoachPanel, script.staging);
    auto& stage = object.Add<Stage>();
    // A script without seconds gets a two-second bar and isTriggerNextOnClick; a timed one fills
    // its bar over its reading time.
    stage.coachData = {.sliderTimer = script.seconds > 0 ? script.seconds : kWaitingBarSeconds,
                       .coachTitle = script.line,
                       .isBgDisabled = true,
                       .coachType = script.pose,
                       .isTriggerNextOnClick = script.seconds == 0};
    // Only stages derived from DelayedStage have a delay. It covers the entrance as well as the
    // reading time, so 4.5 seconds of reading gives 5.5 and the bar can fill before the stage
    // ends.
    if constexpr (std::is_base_of_v<DelayedStage, Stage>) stage.delay = kEntranceSeconds + script.seconds;
    overlay.stages[script.stage] = stage;
    return stage;
}

/// Shades everything but `place`, and keeps touches from everything else.
void AddSpotlight(Node stage, Place place, float shade = kShade) {
    BoxStyle rim = FlatBox(kYellow.WithAlpha(0), 40);
    rim.borderWidth = 6;
    rim.borderColor = kYellow;
    // Added before the rim, so the rim draws over the shade. Both use the same corner radius, and
    // the hole is the rim's own rectangle, so the two stay aligned.
    auto& cutout = AddNode(stage, "Shade").Add<Cutout>();
    cutout.color = kInk.WithAlpha(shade);
    cutout.radius = rim.radius;
    cutout.hole = Named("Spotlight", AddBox(stage, place, rim)).GetRect();
}

template <class Stage>
Stage& AddPlayStage(MultiplayerTutorialUi& overlay, const Script& script) {
    auto& stage = AddStage<Stage>(overlay, script);
    AddDim(stage, kShade);
    // A little larger than the dashboard's own button, which breathes behind it.
    GameObject& holder = AddNode(stage, "PlayHolder", kPlayPlace);
    Button& play = AddButton(holder, Sized(kPlayPlace.sizeDelta.x + 24, kPlayPlace.sizeDelta.y + 8), "Play",
                             ButtonKind::Main, "icons/play");
    // Stage has to derive from PlayMatchStage for this handler to bind.
    play.onClick.Add(&stage, &PlayMatchStage::OnMultiplayerButtonClick);
    LabelOf(play).style.size = kPlayLabelSize;
    AddBadge(holder, Top(0, -26, 264, 54), "1 v 1 ONLINE");
    AddTappingHand(holder, Center(200, 30, kHandSize, kHandSize));
    return stage;
}

void AddQuestStage(MultiplayerTutorialUi& overlay) {
    auto& stage = AddStage<MultiplayerTutorialStageTwo>(
        overlay, {Stage2, PointUpward, kLeftClear,
                  "You finished a quest! Tap <color=yellow>Collect</color> to take its trophies."});
    stage.coachStartDelay = kArrivalDelay;
    stage.diableBackgroundBlocker = true;
    AddSpotlight(stage, kQuestsPlace, kShade / 2);  // The dashboard adds a shade of its own.
    Button& simulate = AddButton(stage, Bottom(0, 40, 420, 110), "Simulate", ButtonKind::Quiet);
    // The simulate button calls the collect handler directly, without a tap on the quest itself.
    simulate.onClick.Add(&stage, &MultiplayerTutorialStageTwo::OnQuestCollectClick);
    stage.questCollectSimulateButton = simulate.gameObject;
}

void AddSeasonStage(MultiplayerTutorialUi& overlay) {
    auto& stage = AddStage<MultiplayerTutorialStageTen>(
        overlay,
        {Stage10, SayHi, kBoxLow, "One season, <color=yellow>four leagues</color>: a new one opens every week.", 4});
    stage.transparentBg = AddDim(stage, kShade).gameObject;
    Image& card = AddPanel(stage, Center(330, 150, 1040, 520));
    PopIn(card, kArrivalDelay);
    stage.seasonHeadingText = AddRibbon(card, Top(0, -52, 820, 104), "");
    LayoutGroup& badges = AddRow(card, TopStrip(100, 260), 0);
    // Chevrons go between badges, so there is one fewer of them. Four badges and three chevrons
    // take 4 * 204 + 3 * 44 = 948 of the card's 1040. The coach's line says "four leagues" in
    // plain text and does not follow kWeeksPerSeason.
    for (int league = 0; league < SeasonInfo::kWeeksPerSeason; ++league) {
        if (league > 0) AddPicture(badges, Sized(44, 44), "icons/chevron_right", kMuted);
        AddPicture(badges, Sized(204, 204), LeagueArt::Badge(league).key);
    }
    stage.endTimer =
        AddCountdown(AddBox(card, Bottom(0, 50, 500, 80), BoxOf(Surface::Well)), Fill(), kStrong.Sized(40));
}

void AddBoardStages(MultiplayerTutorialUi& overlay) {
    AddSpotlight(AddStage<MultiplayerTutorialStageFour>(
                     overlay, {Stage4, PointUpward, kBoxOverTabs,
                               "This is your league. More <color=yellow>trophies</color>, higher rank!", 4}),
                 kStandingsPlace);
    AddSpotlight(
        AddStage<MultiplayerTutorialStageFive>(
            overlay, {Stage5, Doubtful, kBoxLow,
                      "Reach the <color=yellow>cut-off</color> by the end of the week to move up a league.", 4.5F}),
        kLeagueTabsPlace);

    // This stage has no reading time, so it waits for the player, unlike the two timed ones above.
    auto& stage = AddStage<MultiplayerTutorialStageSix>(
        overlay,
        {Stage6, Thumbsup, kBoxLow, "That's the table. Now let's go <color=yellow>back</color> and climb it."});
    AddDim(stage, kShade);
    // The stage has a header of its own, added after the dim so that its back button stays bright
    // and takes the tap.
    const Header header = AddHeader(stage, "");
    header.back.onClick.Add(&stage, &MultiplayerTutorialStageSix::OnCloseButtonClick);
    AddTappingHand(header.back, Center(20, -20, kHandSize, kHandSize));
}

void AddStages(MultiplayerTutorialUi& overlay) {
    AddPlayStage<MultiplayerTutorialStageOne>(
        overlay, {Stage1, SayHi, kBoxAbovePlay,
                  "Ready for a real opponent? Tap <color=yellow>Play</color> for your first match."})
        .coachStartDelay = kArrivalDelay;
    AddQuestStage(overlay);
    AddSpotlight(
        AddStage<MultiplayerTutorialStageThree>(
            overlay, {Stage3, Thumbsup, kRightClear,
                      "Trophies from matches and quests lift you up the <color=yellow>leaderboard</color>.", 4.5F}),
        kLeaguePlace);
    // Stage10 is added between Stage3 and Stage4. Its key is the enum value, so its position here
    // does not change where it is filed.
    AddSeasonStage(overlay);
    AddBoardStages(overlay);
    AddPlayStage<MultiplayerTutorialStageSeven>(
        overlay,
        {Stage7, PointUpward, kBoxAbovePlay, "Time for more trophies.\n<color=yellow>Play</color> another match!"});
    AddSpotlight(AddStage<MultiplayerTutorialStageEight>(
                     overlay, {Stage8, PointUpward, kRightClear,
                               "Every <color=yellow>win</color> counts.\nKeep an eye on your rank here.", 4.5F}),
                 kLeaguePlace);
    auto& farewell = AddStage<MultiplayerTutorialStageNine>(
        overlay,
        {Stage9, Thumbsup, kBoxLow, "You know it all now.\nGo for the <color=yellow>top ten</color>, champ!", 3});
    farewell.transparentBg = AddDim(farewell, kShade).gameObject;
}

void Build(GameObject& root) {
    MakeCanvas(root, static_cast<int>(CanvasSortingOrder::Popup));
    auto& overlay = root.Add<MultiplayerTutorialUi>();
    // The first child, so it lies beneath the stages, and their buttons get touches before it
    // does.
    overlay.blocketPanel = AddTouchArea(root, "Blocker").gameObject;

    GameObject& coach = Hidden(AddNode(root, "CoachPanel"));
    overlay.tutorialCoachPanel = coach.Add<MultiplayerTutorialCoachPanel>();
    // This order sets the indices in coachHolder, while the scripts choose by CoachImageType;
    // reorder the two together.
    LayOutCoachPanel(coach, *overlay.tutorialCoachPanel, {"point", "welcome", "explain", "cheer"});
    AddStages(overlay);
    // The panel had to exist before the stages but must draw above their shades, so it is moved to
    // the end. Touches pass through it to the buttons below.
    coach.SetAsLastSibling();
}

}  // namespace

void RegisterMultiplayerTutorialScreen() {
    RegisterScreen(Screen::MultiplayerTutorialUi, Build);
}

}  // namespace brix
