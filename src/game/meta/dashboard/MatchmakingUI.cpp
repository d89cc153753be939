/*
 * Takes a player from the search for an opponent to the toss. OnEnable shows the search and
 * schedules a request; TakeReply stores a found match, and PostMatchFound then enters its room.
 * There a timeout and a coroutine race each other: either both players join and the match
 * animation plays, or the room is left and the popup offers another try. Leaving the screen has to
 * undo whatever is under way, be it the scheduled request, the pending one or the room, unless the
 * match itself has taken over.
 */
#include "game/meta/dashboard/MatchmakingUI.h"

#include <algorithm>
#include <utility>

#include "engine/async/Waits.h"
#include "engine/core/Time.h"
#include "engine/device/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/backend/gateway/HalvaneApiWrapper.h"
#include "game/backend/model/HalvServerDataCache.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/screens/ScreenManager.h"
#include "game/frame/startup/ProjectSetting.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/frame/state/HalvaneConfig.h"
#include "game/frame/util/HalvaneUtils.h"
#include "game/match/room/MultiplayerMatchHandler.h"
#include "game/match/screens/Anim_manager.h"
#include "game/meta/jerseys/JerseyHandlerGeneric.h"
#include "game/services/analytics/AllAnalyticsManager.h"
#include "game/services/analytics/UserProperties.h"
#include "proto/match.pb.h"

namespace brix {
namespace {

constexpr double kFirstRequestDelay = 1;
constexpr double kLeastRoomWait = 5;
constexpr double kPostTossDelay = 0.1;
constexpr char kFreshGameFlag[] = "0";
constexpr char kSelectedId[] = "1";

HalvServerDataCache& Player() {
    return *HalvServerDataCache::Insatnce;
}

void OpenOnTop(Screen screen) {
    ScreenManager::Instance->ChangeScreen(screen, ScreenType::Additive, true);
}

}  // namespace

void MatchmakingUI::UserInfo::Init(std::string playerName, std::string trophyCount) const {
    name->text = std::move(playerName);
    trophies->text = std::move(trophyCount);
}

void MatchmakingUI::OnCreate() {
    // These two stay registered while the component is disabled, unlike the listeners added in
    // OnEnable.
    ListenUntilDestroyed(this, EventID::EVENT_PHOTON_OPPONENT_LEFT_ROOM, &MatchmakingUI::Callback_Opponent_Left_Room);
    ListenUntilDestroyed(this, EventID::EVENT_PHOTON_DISCONNECTED, &MatchmakingUI::Callback_Disconnected);
}

void MatchmakingUI::OnEnable() {
    // The flag is global and may be left from an earlier match, where it would suppress the popup
    // for a departing opponent and keep the toss screen shut.
    GlobalVariables::hasOpponentLeft = false;
    // Both the room's time limit and the waiting time reported on leaving count from here.
    startTime = Time::WallClock();
    if (!_anim_manager_) {
        _anim_manager_ = Instantiate(characters).Get<Anim_manager>();
        _anim_manager_->gameObject->SetPosition(_ref_position);
        _anim_manager_->LoadAnimation();
    }
    ShowPlayerCard();
    ShowSearching();
    backButton->SetActive(true);
    firstRequest = CallAfter(kFirstRequestDelay, {this, &MatchmakingUI::RequestMatchMaking});

    Listen(this, EventID::EVENT_PHOTON_ALL_PLAYERS_JOINED, &MatchmakingUI::Callback_Photon_All_Players_Joined);
    // Once the HUD has been seen the flag stays true, whatever screen follows. OnDestroy relies on
    // it.
    Listen(this, ScreenManager::OnScreenChange, [this](Screen screen) { hasMatchTakenOver |= screen == Screen::HUD; });
    AllAnalyticsManager::RecordMultiplayerWaitingScreen();
}

void MatchmakingUI::OnUpdate() {
    // The keys below are for debug builds: Space closes the popup and V plays the match animation
    // without a match.
    if (!ProjectSetting::enableDebugDefine) return;
    if (Input::WasKeyPressed("Space")) CantFindOpponentPopUp->SetActive(false);
    if (Input::WasKeyPressed("V")) AnimatePostMatchFound();
}

void MatchmakingUI::OnDisable() {
    // Emptying the reference makes the next OnEnable create new figures instead of reusing these.
    if (const auto figures = std::exchange(_anim_manager_, {})) figures->gameObject->SetActive(false);
    for (const auto placeholder : {dummyOpponent, questionMark}) {
        if (placeholder) placeholder->gameObject->SetActive(false);
    }
}

void MatchmakingUI::OnDestroy() {
    // The match needs its room after this screen is gone, so nothing is cancelled or left in that
    // case.
    if (hasMatchTakenOver) return;
    if (matchMakingRequestHandler) RequestCancelMatchMaking();
    if (const auto room = MultiplayerMatchHandler::pInstance) {
        room->LeaveRoom();
        room->SetIsGameStarted(false);
    }
}

void MatchmakingUI::ShowPlayerCard() {
    playerInfo.Init(Player().GetName(), std::to_string(Player().GetTrophies()));
}

void MatchmakingUI::RequestMatchMaking() {
    const auto self = Player().GetMatchMakingUserInfo(UserProperties::pTotalMultiplayerMatchesWon());
    // The handle is kept so that the request can be cancelled, and its presence means that a reply
    // is still awaited.
    matchMakingRequestHandler = HalvaneApiWrapper::API.MatchMaker.RequestMatchMaking(self, kFreshGameFlag, kSelectedId)
                                    .OnReceiveByteResponse({this, &MatchmakingUI::TakeReply});
}

void MatchmakingUI::TakeReply(const Reply& reply) {
    // The request is finished, so OnDestroy must not find a handle and try to cancel it.
    matchMakingRequestHandler.reset();
    // A client error is taken as a cancelled search and ends without a popup or a failure report.
    if (reply.errorType == ErrorType::CLIENT) return HalvaneUtils::Log("MatchMaking canceled");

    const auto match = reply.Decode<proto::ResponseMatchMakingProto>();
    // A reply that can't be decoded is treated like one that found no opponent.
    if (!match || !match->ismatchfound()) {
        ShowNotFound();
        return AllAnalyticsManager::RecordMatchMakingStatus("fail");
    }
    // Has to come first, as PostMatchFound reads the match back from the cache.
    Player().SetMatchMakingInfo(*match);
    PostMatchFound();
    AllAnalyticsManager::RecordMatchMakingStatus("success");
    UserProperties::UpdateTotalMultiplayerMatchesStarted();
}

void MatchmakingUI::ShowNotFound() {
    CantFindOpponentPopUp->SetActive(true);
    AllAnalyticsManager::RecordMultiplayerWaitingNoOpponent("trigger");
}

void MatchmakingUI::PostMatchFound() {
    const MatchmakingContainer& match = Player().GetMatchMakingInfo();
    backButton->SetActive(false);
    isPlayerWonTheToss = match.GetIsPlayerWonTheToss();
    ShowPlayerCard();
    opponentInfo.Init(match.opponentName, match.opponentTrophy);
    _anim_manager_->GetOpponentObj()->Get<JerseyHandlerGeneric>()->UpdateOpponentJersey();

    GlobalVariables::room_Id = match.roomId;
    // Cleared before the wait begins, or a value left from an earlier try would let
    // WaitForOpponentInRoom through at once.
    isPhotonMatchMakingDone = false;
    MultiplayerMatchHandler::pInstance->StartMultiplayerGame();
    // The search has already used up part of the limit. If the limit were 30 seconds and 28 had
    // passed, 2 would be left, and the room would get the minimum of 5 instead.
    const double timeLeft = HalvaneConfig::TIMEOUT_MATCH_MAKING - (Time::WallClock() - startTime);
    roomTimeout = CallAfter(std::max(timeLeft, kLeastRoomWait), {this, &MatchmakingUI::TimoutForMatchMaking});
    roomWait = StartRoutine(WaitForOpponentInRoom());
}

Routine MatchmakingUI::WaitForOpponentInRoom() {
    co_await WaitUntil([this] { return isPhotonMatchMakingDone; });
    // Without this the timeout would still fire and leave the room during the animation.
    roomTimeout.Stop();
    AnimatePostMatchFound();
    AllAnalyticsManager::RecordMatchMakingStatusPhoton("success");
    AllAnalyticsManager::RecordMultiplayerMatchStart();
}

void MatchmakingUI::TimoutForMatchMaking() {
    // The counterpart of the stop in WaitForOpponentInRoom: a late join can no longer start the
    // animation once the room is given up.
    roomWait.Stop();
    MultiplayerMatchHandler::pInstance->LeaveRoom();
    isPhotonMatchMakingDone = false;
    // PostMatchFound hid the button, and the player needs a way out again.
    backButton->SetActive(true);
    ShowNotFound();
    AllAnalyticsManager::RecordMatchMakingStatusPhoton("fail");
}

// The clock is not restarted, so after a long search the next room may get just the minimum wait.
void MatchmakingUI::OnPlayContinue() {
    CantFindOpponentPopUp->SetActive(false);
    AllAnalyticsManager::RecordMultiplayerWaitingNoOpponent("wait");
    RequestMatchMaking();
}

void MatchmakingUI::BackToDashboard() {
    MultiplayerMatchHandler::pInstance->LeaveRoom();
    // Keeps the dashboard from opening the Step2 tutorial stage again for a player who has just
    // backed out.
    GlobalVariables::SkipMvpOnboardingStep2 = true;
    RequestCancelMatchMaking();
    if (CantFindOpponentPopUp->IsActiveSelf()) AllAnalyticsManager::RecordMultiplayerWaitingNoOpponent("go_back");
    ScreenManager::Instance->ChangeScreen(Screen::DashboardUi, ScreenType::Replace, true);
    AllAnalyticsManager::RecordMultiplayerWaitingScreenClose(static_cast<float>(Time::WallClock() - startTime));
}

void MatchmakingUI::RequestCancelMatchMaking() {
    // Going back within the first second would otherwise let the scheduled request go out after
    // the player has left.
    firstRequest.Stop();
    // The handle is removed as it is cancelled, so OnDestroy won't cancel the same search again
    // after BackToDashboard.
    if (const auto pending = std::exchange(matchMakingRequestHandler, std::nullopt)) pending->CancelRequest();
    // The server forgets a search with its connection, and trying for a new one would bring the error prompt back.
    if (!HalvaneApiWrapper::Instance || !HalvaneApiWrapper::Instance->IsClientConnected()) return;
    HalvaneApiWrapper::API.MatchMaker.RequestCanelMatchMaking().OnReceiveStringResponse([](const Reply& reply) {
        HalvaneUtils::Log(reply.status ? "The search was called off" : "The search could not be called off");
    });
}

Routine MatchmakingUI::OpenPostToss() {
    co_await Seconds(kPostTossDelay);
    // Either side may have dropped out during the pause, and then the toss screen must not open.
    if (GlobalVariables::hasOpponentLeft || isPlayerDisConnected) co_return;
    HalvEventHandler::TriggerEvent(EventID::EVENT_TOSS_WIN, isPlayerWonTheToss);
    OpenOnTop(Screen::PostTossUI);
}

void MatchmakingUI::Callback_Opponent_Left_Room() {
    // The exchange lets the first event through and ignores repeats, so a departure opens one
    // popup.
    if (!std::exchange(GlobalVariables::hasOpponentLeft, true)) OpenOnTop(Screen::DisconnectionPopup);
}

void MatchmakingUI::Callback_Disconnected() {
    // If the opponent left first, the popup has already been opened and the disconnection is
    // ignored, as is a repeated one.
    if (GlobalVariables::hasOpponentLeft || std::exchange(isPlayerDisConnected, true)) return;
    OpenOnTop(Screen::DisconnectionPopup);
}

}  // namespace brix
