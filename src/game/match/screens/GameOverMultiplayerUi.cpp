/*
 * Fills and plays the result screen of a two-player match. Enabling it copies the result and both
 * scorecards into the labels, raises EVENT_GAME_OVER, clears the tracker's player data, creates
 * the 3D figures and starts a timed routine that ends with the continue button. Figures, trophies
 * and winner text all follow the result copied at the start, so GameOverTracker and ScoreTracker
 * must be final before the screen is enabled. Continuing unloads the match scene and returns to
 * the dashboard.
 */
#include "game/match/screens/GameOverMultiplayerUi.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>

#include "engine/async/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/backend/model/HalvServerDataCache.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/scenes/PersistentSceneManager.h"
#include "game/frame/screens/ScreenManager.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/frame/util/Plausible.h"
#include "game/frame/util/StringExtensions.h"
#include "game/match/cycle/GameOverTracker.h"
#include "game/match/cycle/ScoreTracker.h"
#include "game/match/hud/OutcomeText.h"
#include "game/match/screens/Anim_manager.h"
#include "game/meta/dashboard/MultiplayerDashboardCanvas.h"
#include "game/services/analytics/AllAnalyticsManager.h"

namespace brix {
namespace {

using Side = GameOverMultiplayerUi::Side;

// The steps of the opening animation, in seconds.
constexpr float kCharacterDelay = 0.6F;
constexpr float kCharacterSlide = 0.8F;
constexpr float kBarDelay = 0.05F;
constexpr float kBarSlide = 0.5F;
constexpr float kPop = 0.3F;
constexpr float kSummarySlide = 0.2F;
constexpr float kContinueDelay = 0.1F;
constexpr float kContinueSlide = 0.8F;

constexpr float kWinnerTextStartScale = 2;
constexpr Vector3 kGlowStartScale{2.5F, 1, 1};
constexpr float kContinueStartY = -200;

// A key missing from the scorecard counts as 0, so an innings without an entry still shows a
// score.
int Entry(const ScoreTracker::Scorecard& scorecard, const char* key) {
    const auto found = scorecard.find(key);
    return found == scorecard.end() ? 0 : found->second;
}

void ShowInnings(const Side& side, const ScoreTracker::Scorecard& scorecard, const std::vector<std::string>& balls) {
    const int runs = Entry(scorecard, ScoreTracker::RUNS_KEY);
    side.runScored->text = fmt::format("{}/{}", runs, Entry(scorecard, ScoreTracker::WICKETS_KEY));
    side.runScoredText->text = runs > 1 ? "RUNS SCORED:" : "RUN SCORED:";
    // Stops at the shorter list: four balls on six labels leave the last two untouched, and balls
    // beyond the labels are not shown.
    for (std::size_t ball = 0; ball < std::min(balls.size(), side.ballsOutcome.size()); ++ball) {
        side.ballsOutcome[ball]->text = OutcomeText(StringExtensions::ToInt(balls[ball]));
    }
}

// In 64 bits: the opponent's count is whatever his phone claims.
std::string TrophiesAfter(std::int64_t trophies, GameResult result, GameResult resultWhenHeWins) {
    if (result == GameResult::DRAW) trophies += HalvaneConfig::MULTIPLAYER_DRAW_REWARD_TROPHY;
    // The caller passes the result that means a win for this side: WIN for the local player, LOSS
    // for the opponent. On LOSS the opponent's count therefore gains the win reward and the
    // player's stays the same; nothing is ever subtracted.
    if (result == resultWhenHeWins) trophies += HalvaneConfig::MULTIPLAYER_WIN_REWARD_TROPHY;
    return std::to_string(trophies);
}

Tween Settle(GameObject& object, Vector3 fromScale) {
    // The scale is set before the object is activated, so it is never drawn at its old size. The
    // tween is returned for the caller to choose an ease.
    object.SetLocalScale(fromScale);
    object.SetActive(true);
    return Tweens::Scale(object, 1.0F, kPop);
}

void Stamp(const Text& text) {
    Settle(*text.gameObject, Vector3::One() * kWinnerTextStartScale).SetEase(Ease::OutBack);
}

}  // namespace

void GameOverMultiplayerUi::OnEnable() {
    if (MultiplayerDashboardCanvas::Instance) MultiplayerDashboardCanvas::Instance->Enablelight();
    // Must come first: it sets gameResult, which the figures and the animation read.
    SetDataForUi();
    if (!_animManager) MakeCharacters();
    StartRoutine(AnimateGameOverScreen());
    AllAnalyticsManager::RecordMatchResultMultiplayer(PopupActionType::trigger);
}

void GameOverMultiplayerUi::OnDisable() {
    // Deactivating the figures makes them destroy themselves, so the reference is dropped and the
    // next OnEnable creates a new pair.
    if (_animManager) _animManager->gameObject->SetActive(false);
    _animManager = nullptr;
}

void GameOverMultiplayerUi::SetDataForUi() {
    gameResult = GameOverTracker::gameResult;
    ShowPlayers();
    ShowInnings(player, ScoreTracker::localPlayer, ScoreTracker::localPlayerBowlData);
    ShowInnings(opponent, ScoreTracker::OpponentPlayer, ScoreTracker::opponentPlayerBowlData);

    // Told from the local player's side: wickets the opponent lost are wickets taken, and runs he
    // scored are runs given. An opponent on 45/3 yields a run count given of 45 and 3 wickets
    // taken.
    const PayloadTable summary{
        {"localPlayerRuns", Entry(ScoreTracker::localPlayer, ScoreTracker::RUNS_KEY)},
        {"localPlayerWicketTaken", Entry(ScoreTracker::OpponentPlayer, ScoreTracker::WICKETS_KEY)},
        {"localPlayerBowlData", Payload::Of(ScoreTracker::localPlayerBowlData)},
        {"localPlayerRunGiven", Entry(ScoreTracker::OpponentPlayer, ScoreTracker::RUNS_KEY)},
        {"gameResult", gameResult},
    };
    HalvEventHandler::TriggerEvent(EventID::EVENT_GAME_OVER, summary);
    // Only after the labels and the summary have read the scorecards.
    ScoreTracker::CleanPlayerData();
}

void GameOverMultiplayerUi::ShowPlayers() {
    const HalvServerDataCache& model = *HalvServerDataCache::Insatnce;
    player.name->text = model.userName;
    opponent.name->text = model.matchMakingInfo.opponentName;
    player.trophies->text = TrophiesAfter(model.trophies, gameResult, GameResult::WIN);
    opponent.trophies->text = TrophiesAfter(Plausible(StringExtensions::ToInt(model.matchMakingInfo.opponentTrophy)),
                                            gameResult, GameResult::LOSS);
}

void GameOverMultiplayerUi::MakeCharacters() {
    _animManager = Instantiate(characterAsset).Get<Anim_manager>();
    _animManager->LoadAnimation(gameResult);
    _animManager->SetConfitte(gameResult);
}

// The tweens run by themselves, so each wait has to cover the tween started before it or the steps
// overlap. The waits add up to 0.6 + 0.85 + 0.5 + 0.3 + 0.2 + 0.3 = 2.75 seconds before the button
// is brought in, and it settles 0.9 seconds later.
Routine GameOverMultiplayerUi::AnimateGameOverScreen() {
    co_await Seconds(kCharacterDelay);
    // The opponent's target is a local X and the player's a world X, so the two constants are not
    // interchangeable.
    Tweens::LocalMove(*opponent.character, Axis::X, kOpponentCharacterLocalX, kCharacterSlide).SetEase(Ease::OutBack);
    Tweens::Move(*player.character, Axis::X, kPlayerCharacterWorldX, kCharacterSlide).SetEase(Ease::OutBack);
    co_await Seconds(kCharacterSlide + kBarDelay);

    Tweens::AnchoredMove(RectTransform::Of(*player.backBar), Axis::X, kPlayerBarAnchoredX, kBarSlide);
    Tweens::AnchoredMove(RectTransform::Of(*opponent.backBar), Axis::X, kOpponentBarAnchoredX, kBarSlide);
    co_await Seconds(kBarSlide);

    for (const Side* side : {&player, &opponent}) Settle(*side->backBarStat, {}).SetEase(Ease::OutBack);
    co_await Seconds(kPop);

    Tweens::LocalMove(*matchSummaryText, Axis::X, 0, kSummarySlide);
    co_await Seconds(kSummarySlide);
    co_await AnnounceResult();
}

Routine GameOverMultiplayerUi::AnnounceResult() {
    if (gameResult == GameResult::DRAW) {
        // Only a draw writes this text. A win or loss reveals the winner's label with the text it
        // already has.
        player.winnerText->text = opponent.winnerText->text = "DRAW !";
        Stamp(*player.winnerText);
        Stamp(*opponent.winnerText);
    } else if (gameResult == GameResult::WIN || gameResult == GameResult::LOSS) {
        const Side& winner = gameResult == GameResult::WIN ? player : opponent;
        Stamp(*winner.winnerText);
        Settle(*winner.topGlow, kGlowStartScale);
    }
    // Reached whatever the result, so the player always gets the button to leave.
    co_await Seconds(kPop);
    BringInContinueButton();
}

void GameOverMultiplayerUi::BringInContinueButton() {
    // Placed while still inactive, so the button does not flash at its final position before it
    // slides up.
    continueButton->SetPosition(continueButton->Position().WithY(kContinueStartY));
    continueButton->SetActive(true);
    Tweens::AnchoredMove(RectTransform::Of(*continueButton), Axis::Y, kContinueAnchoredY, kContinueSlide)
        .SetDelay(kContinueDelay)
        .SetEase(Ease::OutBack);
}

void GameOverMultiplayerUi::OnClickContinueToMainMenu() {
    // Hidden first, so that a second tap cannot run these steps again.
    continueButton->SetActive(false);
    // Set before the screen changes, so that whatever opens next can already read it.
    GlobalVariables::IsPlayerComingFromMultiPlayerGame = true;
    PersistentSceneManager::Instance->UnloadScene(kMultiplayerMatchScene);
    ScreenManager::Instance->ChangeScreen(Screen::DashboardUi, ScreenType::Replace, true);

    ModeProgressionContainer& progression = HalvServerDataCache::Insatnce->modeProgressionContainer;
    // Moves on from Step2 only; a player at any other step keeps it, however many matches he
    // finishes.
    if (progression.GetCurrentCompletedMvpOnboardingStep() == MvpTutorialStep::Step2) {
        progression.UpdateMvpOnboardingDataToServer(MvpTutorialStep::Step3);
    }
    AllAnalyticsManager::RecordMatchResultMultiplayer(PopupActionType::next);
}

}  // namespace brix
