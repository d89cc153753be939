/*
 * Places the sight screen for the stadium scale, writes what is left to do in the match, and hides
 * itself after five seconds. The wording depends on the game mode and, with two players, on which
 * side the local player is on.
 */
#include "game/match/cameras/SightScreenController.h"

#include <fmt/core.h>

#include "engine/async/Waits.h"
#include "engine/render/WorldText.h"
#include "engine/scene/GameObject.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/frame/state/HalvaneConfig.h"
#include "game/match/cycle/ScoreTracker.h"

namespace brix {
namespace {

constexpr float kShownSeconds = 5;
constexpr float kTwoPlayerFontSize = 8;

}  // namespace

void SightScreenController::OnCreate() {
    text = gameObject->Get<WorldText>();
}

void SightScreenController::OnStart() {
    // Any scale other than 1 uses the second position.
    gameObject->SetPosition(HalvaneConfig::STADIUM_SCALE == 1 ? posForScale_One : posForScale_OnePointFive);
    if (!GlobalVariables::GetIsSinglePlayer()) text->fontSize = kTwoPlayerFontSize;
    UpdatetextOnInninsgChange();
    // The delay counts from the start of the scene; a later text update does not extend it.
    CallAfter(kShownSeconds, {this, &SightScreenController::DisableSightScreenText});
}

void SightScreenController::UpdatetextOnInninsgChange() {
    const int ballsLeft = ScoreTracker::GetBallsLeft();
    if (GlobalVariables::GetIsSinglePlayer()) {
        text->text = fmt::format("Need {} runs\nin {} balls", ScoreTracker::GetTargetLeft(), ballsLeft);
    } else {
        // With 12 balls left and 3 wickets, the batting player reads "3 wickets remaining" and the
        // bowling player "3 wickets to get".
        text->text = fmt::format("{} balls to go \n{} wickets {}", ballsLeft, ScoreTracker::maxWickets,
                                 GlobalVariables::IsLocalPlayerBatting ? "remaining" : "to get");
    }
}

void SightScreenController::DisableSightScreenText() {
    // This switches off the whole object, not just its text.
    gameObject->SetActive(false);
}

}  // namespace brix
