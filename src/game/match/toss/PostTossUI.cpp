/*
 * Takes both players from the toss result into the match through two decisions: who bats, and
 * which bowler is used. Choices go out through the match handler and return as TOSS_CHOOSE_PHASE1
 * events, which PhaseEnable counts to move from one panel to the next. A countdown event sets
 * decisionCheck, and OnUpdate then answers for a player who has not. After the second decision the
 * roles are stored globally and the match scene is loaded behind the transition screen.
 */
#include "game/match/toss/PostTossUI.h"

#include "engine/async/Waits.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "game/backend/model/HalvServerDataCache.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/loading/LoadingScreenUi.h"
#include "game/frame/scenes/PersistentSceneManager.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/match/cycle/ScoreTracker.h"
#include "game/match/room/MultiplayerMatchHandler.h"
#include "game/meta/economy/LivesManager.h"
#include "game/services/analytics/AllAnalyticsManager.h"

namespace brix {
namespace {

constexpr int kDecisionCount = 2;
constexpr float kBowlerChoiceDelay = 0.5F;
constexpr float kConfirmationSeconds = 2;
constexpr float kActivationDelay = 0.4F;

// Exactly one of the two role flags sent is true. When only the role is being decided, the bowler
// kind is just the default.
void SendDecision(bool isBatting, BowlerDataType kind = BowlerDataType::Fast) {
    constexpr int kPhase = 1;
    MultiplayerMatchHandler::pInstance->ConfirmToss(kPhase, static_cast<int>(kind), isBatting, !isBatting);
}

/// The room's master streams the bat, so the role belongs to the batting side.
void HandMasterRoleToBatter() {
    MultiplayerMatchHandler& room = *MultiplayerMatchHandler::pInstance;
    // Callers come here on the bowling side only, so the opponent is the batter. A phone that is
    // not the master does nothing.
    if (room.GetIsMaster()) room.SetPlayerMasterClient(room.GetPhotonOpponent());
}

// A task, since the match's HUD replaces the toss screen as soon as the scene is there.
Task LoadMatch() {
    LivesManager::Instance()->looseOneLife();
    const auto load = PersistentSceneManager::Instance->LoadSceneAdditiveAsync(kMultiplayerMatchScene);
    if (!load) co_return;
    PersistentSceneManager::Instance->SetMultiplayerGameSceneAsync(load);
    // The scene is held back for this short delay and then allowed to activate, after which the
    // transition screen is reset.
    co_await Seconds(kActivationDelay);
    load->allowActivation = true;
    LoadingScreenUi::Instance->ResetTransitionScreen();

    co_await WaitUntil([&load] { return load->isDone; });
    GlobalVariables::isMultiplayerGameSceneReady = true;
    AllAnalyticsManager::RecordSinkEnergyEconomyEvent("multi_match", 1);
}

}  // namespace

void PostTossUI::OnEnable() {
    Listen(this, EventID::TOSS_CHOOSE_PHASE1, &PostTossUI::PhaseEnable);
    Listen(this, EventID::EVENT_TIMEOVER, [this](const Payload& isOver) { decisionCheck = isOver.Get<bool>(); });
    Init();
}

void PostTossUI::OnStart() {
    // Reset before the handler is told about the screen, so that a decision delivered during that
    // call is counted from zero.
    phaseCount = 0;
    MultiplayerMatchHandler::pInstance->OnTossScreenStarted(*this);
}

// Acts on a timeout according to the panel in view: a toss winner who has not decided bats, and a
// bowler who has not picked gets the fast one. Showing a panel clears decisionCheck, so an old
// timeout cannot answer a new question.
void PostTossUI::OnUpdate() {
    if (decisionCheck && hasWonToss && TossWinLoss[kTossWon]->IsActiveSelf()) ChooseBatting();
    if (decisionCheck && (BatBowlChoose[kWinnerBowls]->IsActiveSelf() || BatBowlChoose[kLoserBowls]->IsActiveSelf())) {
        FastBowl();
        // Comes after FastBowl, so that no_input is the value left standing for a choice the
        // player did not make.
        AllAnalyticsManager::UpdateMultiplayerBowlingType(BowlingType::no_input);
    }
}

void PostTossUI::Init() {
    hasWonToss = HalvServerDataCache::Insatnce->matchMakingInfo.GetIsPlayerWonTheToss();
    IamBatting = IamBowling = false;
    Show(*TossWinLoss[hasWonToss ? kTossWon : kTossLost]);
}

void PostTossUI::Show(GameObject& panel) {
    panel.SetActive(true);
    decisionCheck = false;
}

void PostTossUI::Hide(std::span<const Ref<GameObject>> panels) {
    for (const auto& panel : panels) panel->SetActive(false);
    timer->SetActive(false);
}

void PostTossUI::ChooseBatting() {
    IamBatting = true;
    Hide(TossWinLoss);
    SendDecision(true);
    // decisionCheck is still set if the clock made this choice, so it has to be read here before
    // it is cleared below.
    AllAnalyticsManager::RecordTossWonInput(decisionCheck ? "no_input" : "bat");
    decisionCheck = false;
}

void PostTossUI::ChooseBowling() {
    HandMasterRoleToBatter();
    AllAnalyticsManager::RecordTossWonInput("bowl");
    IamBowling = true;
    SendDecision(false);
    Hide(TossWinLoss);
    decisionCheck = false;
}

void PostTossUI::ChooseBowler(BowlerDataType kind) {
    Hide(BatBowlChoose);
    SendDecision(false, kind);
    AllAnalyticsManager::UpdateMultiplayerBowlingType(kind == BowlerDataType::Fast ? BowlingType::fast
                                                                                   : BowlingType::spin);
}

void PostTossUI::PhaseEnable(const Payload& decision) {
    // Anything after the second decision is ignored, so the roles cannot change and the game
    // cannot be entered twice.
    if (phaseCount == kDecisionCount) return;
    TakeRole(decision);
    if (++phaseCount == kDecisionCount) {
        ConfirmRoles();
    } else {
        ShowBowlerChoice();
    }
}

// Each phone works out its role from what it chose itself. If the winner bats, his IamBatting is
// true and IamBowling becomes false; on the other phone IamBatting is false, so IamBowling becomes
// true. The second decision comes from the bowler with IsBowling set, and fills in IamBatting the
// same way.
void PostTossUI::TakeRole(const Payload& decision) {
    GlobalVariables::GlobalBowlerType = decision["BowlerDataType"].Get<int>();
    if (decision["IsBatting"].Get<bool>()) IamBowling = !IamBatting;
    if (decision["IsBowling"].Get<bool>()) {
        IamBatting = !IamBowling;
        AllAnalyticsManager::analyticsIsBattingFirst = IamBatting;
    }
}

void PostTossUI::ShowBowlerChoice() {
    Hide(TossWinLoss);
    if (!hasWonToss) {
        Show(*BatBowlChoose[IamBatting ? kLoserBats : kLoserBowls]);
    } else if (IamBatting) {
        Show(*BatBowlChoose[kWinnerBats]);
    } else {
        StartRoutine(OfferBowlersToWinner());
    }
}

Routine PostTossUI::OfferBowlersToWinner() {
    co_await RealSeconds(kBowlerChoiceDelay);
    // The second decision may have arrived during the wait, in which case the confirmation is
    // already up and this panel must stay hidden.
    if (phaseCount < kDecisionCount) Show(*BatBowlChoose[kWinnerBowls]);
}

void PostTossUI::ConfirmRoles() {
    // Only the batter is told which bowling he will face, with 0 meaning fast. The bowler's phone
    // passes on the master role if it still has it.
    if (IamBatting) {
        bowlData->text = GlobalVariables::GlobalBowlerType == 0 ? fastBowlingInfo : spinBowlingInfo;
    } else {
        HandMasterRoleToBatter();
    }
    Show(*BatBowlConfirm[IamBatting ? kConfirmBatting : kConfirmBowling]);
    GlobalVariables::IsLocalPlayerBatting = IamBatting;
    Hide(BatBowlChoose);
    StartRoutine(EnterGame());
}

Routine PostTossUI::EnterGame() {
    co_await Seconds(kConfirmationSeconds);
    // Cleared before loading starts, and set again by LoadMatch once the scene is done.
    GlobalVariables::isMultiplayerGameSceneReady = false;
    ScoreTracker::ResetPlayerBowlData();
    GlobalVariables::coinSaveCount = 0;
    LoadingScreenUi::Instance->ShowPrematchTranstionScreen();
    if (!hasWonToss) AllAnalyticsManager::RecordTossLostInput(GlobalVariables::IsLocalPlayerBatting ? "bat" : "bowl");

    co_await WaitUntil([] { return LoadingScreenUi::Instance->GetistransitionScreenReady(); });
    // Checked only after the waits, since the opponent may leave or the room may be lost during
    // them. The match is then not loaded and the transition screen is taken back.
    if (GlobalVariables::hasOpponentLeft || !MultiplayerMatchHandler::pInstance->IsInRoom()) {
        LoadingScreenUi::Instance->ResetTransitionScreen();
    } else {
        LoadMatch();
    }
}

}  // namespace brix
