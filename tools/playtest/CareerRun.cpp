/*
 * Plays the career as a player would, by looking at the screen and tapping what leads on. Each
 * quarter of a second TakeNextStep chooses from the current scene and screen alone where to tap,
 * so it can start from wherever the game happens to be. Play repeats this until the wanted level
 * is won and the map shows, while WatchProgress throws if the run gets stuck. ReturnToMap takes
 * the same steps with no level to win and a deadline of its own. Both must refresh `scene` before
 * a step, since the choice depends on it.
 */
#include "CareerRun.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasQuery.h"
#include "engine/ui/Control.h"
#include "game/frame/scenes/SceneNames.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/meta/economy/LivesManager.h"
#include "playtest/Arguments.h"
#include "playtest/Observations.h"
#include "playtest/Playtest.h"

namespace brix {
namespace {

/// Seconds between two looks at the screen.
constexpr double kGlance = 0.25;
/// Seconds without a new scene or a new ball.
constexpr double kPatience = 600;
constexpr int kMostTries = 40;
constexpr int kTriesBeforePaying = 3;

// The home screen alone is not enough: the map's cover must also have faded out completely.
bool IsMapShowing() {
    if (observe::SceneName() != kMainMenuScene || observe::ScreenName() != "Home") return false;
    const auto cover = GameObject::Find("CareerMap(Clone)/Cover");
    return cover && cover->Get<CanvasGroup>()->alpha == 0;
}

// The node may be a mere caption, so this asks about the object that would receive a press on it.
bool IsOnLiveControl(const VisibleNode& node) {
    const GameObject* target = PressTarget(node.object.Get());
    const Control* control = target ? target->Get<Control>() : nullptr;
    return control && control->IsInteractable();
}

// Stars 3, 1, 0 give 3. When no zero is left the result is one more than the number of levels.
int FirstLevelNotWon() {
    const auto stars = observe::CurrentProgress().stars;
    return static_cast<int>(std::ranges::find(stars, 0) - stars.begin()) + 1;
}

std::string MarkerOf(int level) {
    return fmt::format("Level{}", level);
}

}  // namespace

void CareerRun::Play() {
    scene = observe::SceneName();
    lastProgressAt = playtest.Elapsed();
    while (!IsLastLevelWon() || !IsMapShowing()) {
        TakeNextStep();
        playtest.Wait(kGlance);
        WatchProgress();
    }
}

void CareerRun::ReturnToMap(Playtest& playtest, double seconds) {
    // With 0 as the last level, IsLastLevelWon holds from the start. So no level is chosen, match
    // details are closed where possible, no wicket is paid for, and `tries` is not touched.
    CareerRun run(playtest, 0);
    const double deadline = playtest.Elapsed() + seconds;
    // The coaches let nothing but their own button be touched.
    const auto isUsable = [] {
        return std::ranges::any_of(std::array{"Settings", "LearnToBowl", "TryMultiplayer"},
                                   [](const char* control) { return FindTapPoint(control).point.has_value(); });
    };
    while (!IsMapShowing() || !isUsable()) {
        if (playtest.Elapsed() > deadline) throw CommandError(fmt::format("no way back to the map in {} s", seconds));
        // WatchProgress is not called here, so the scene is refreshed by hand, and the deadline
        // takes the place of its patience.
        run.scene = observe::SceneName();
        run.TakeNextStep();
        playtest.Wait(kGlance);
    }
}

bool CareerRun::IsLastLevelWon() const {
    return FirstLevelNotWon() > lastLevel;
}

void CareerRun::WatchProgress() {
    const int level = observe::CurrentProgress().level;
    const bool isNewScene = std::exchange(scene, observe::SceneName()) != observe::SceneName();
    const bool isNewBall = std::exchange(balls, observe::CurrentScore().balls) != observe::CurrentScore().balls;
    if (isNewScene || isNewBall) lastProgressAt = playtest.Elapsed();

    const bool isLevel = scene == kCricketSimScene || scene == kBowlingTutorialScene;
    // The bowling tutorial is counted as a try at the first level not won.
    const int played = scene == kBowlingTutorialScene ? FirstLevelNotWon() : level;
    // The count goes up only on entering such a scene, as the earlier conditions shield it. The
    // 41st entry for one level throws.
    if (isNewScene && isLevel && played <= lastLevel && ++tries[played - 1] > kMostTries) {
        throw CommandError(fmt::format("level {} was not won in {} tries", played, kMostTries));
    }
    if (playtest.Elapsed() - lastProgressAt > kPatience) {
        throw CommandError(fmt::format("no way forward in scene {}, screen {}", scene, observe::ScreenName()));
    }
}

void CareerRun::TakeNextStep() {
    const std::string screen = observe::ScreenName();
    // Autoplay reads this one and taps it away.
    if (screen == "OverChange") return;
    if (TapAny({"Sign in", "Accept", "Play Career", "Play Offline"})) return;

    if (scene == kDashboardScene) {
        // The multiplayer coach insists on Play; calling off the search for an opponent frees the dashboard.
        if (screen == "MultiplayerTutorialUi" && TapAny({"Play", "Collect"})) return;
        // The order is a preference: controls that lead forward come before those that close or go
        // back.
        TapAny({"Career", "Continue", "Claim", "OK", "Next", "Close", "Go Back", "Cancel", "Back"});
    } else if (screen == "OutOfResource") {
        // Moves the clock on by one refill instead of playing through that time.
        playtest.AdvanceWallClock(LMConfig::REFILL_LIFE_SECONDS);
        // After the clock has been set back, the next life can be days away: he closes the offer and tries again.
        const bool isRefilled = playtest.WaitUntil([] { return observe::ScreenName() != "OutOfResource"; }, kPatience);
        if (!isRefilled) TapAny({"Close"});
    } else if (screen == "SaveWicket") {
        const bot::Skill* skill = playtest.GetAutoplay().GetSkill();
        const int level = FirstLevelNotWon();
        // Entering the level counts as a try, so paying starts with the fourth.
        const bool isStuck = level <= lastLevel && tries[level - 1] > kTriesBeforePaying;
        const bool wouldPay = skill && skill->savesWicket && isStuck && GlobalVariables::coinSaveCount == 0;
        // If he would pay but the button cannot be tapped, he accepts defeat rather than stay on
        // this screen.
        if (!wouldPay || !TapAny({"SAVE WICKET"})) TapAny({"ACCEPT DEFEAT"});
    } else if (screen.ends_with("Match_Details") && scene == kMainMenuScene) {
        const bool isWanted = !IsLastLevelWon() && observe::CurrentProgress().level == FirstLevelNotWon();
        // Details of a level that is not the next to win are closed. If that is impossible he
        // plays it, since playing also leads on.
        if (isWanted || !TapAny({"Close"})) TapAny({"Play"});
    } else if (screen == "Home" && scene == kMainMenuScene) {
        if (!IsLastLevelWon()) ChooseLevel();
    } else {
        TapAny({"Collect", "CONTINUE", "Continue", "RESUME", "Close"});
    }
}

void CareerRun::ChooseLevel() {
    const std::string marker = MarkerOf(FirstLevelNotWon());
    if (TapAny({"LearnToBowl", "TryMultiplayer", marker})) return;

    // The map has been scrolled away: a locked marker shows no number.
    const auto nodes = VisibleNodes();
    // The marker is in view but cannot be tapped yet. Turning the page would lose it, so the next
    // glance tries again.
    if (std::ranges::count(nodes, marker, &VisibleNode::name) > 0) return;
    // A numbered marker is unlocked, so the page lies before the wanted level or around it, and
    // the way is forward. If no marker shows a number, the page is too far ahead.
    const bool isBehind = std::ranges::any_of(nodes, [](const VisibleNode& node) {
        return node.control && node.name.starts_with("Level") && !node.text.empty();
    });
    TapAny({isBehind ? "NextPage" : "PreviousPage"});
}

// Taps at most one control and tells whether it did. The order of the arguments decides, not that
// on the screen.
bool CareerRun::TapAny(std::initializer_list<std::string_view> controls) {
    const auto nodes = VisibleNodes();
    for (const std::string_view control : controls) {
        const bool isOffered = std::ranges::any_of(nodes, [control](const VisibleNode& node) {
            return (node.interactable && node.name == control) || (node.text == control && IsOnLiveControl(node));
        });
        // A control can be offered and yet have no point to tap, in which case the next choice
        // gets its turn.
        if (!isOffered || !FindTapPoint(control).point) continue;
        playtest.Tap(control);
        return true;
    }
    return false;
}

}  // namespace brix
