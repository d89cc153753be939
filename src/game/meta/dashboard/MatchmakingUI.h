#pragma once

#include <optional>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "game/backend/gateway/RequestCallback.h"

namespace brix {

class Anim_manager;
class Image;
class SearchBlinkingUI;
class Text;
class UISpritesAnimation;
class WonTossText;

/// Finds an opponent, joins the match's room, and shows the two players and the toss. It stays under the toss screen
/// until the match's HUD replaces it; removed in any other way, it gives the match up.
class MatchmakingUI final : public Component {
public:
    /// A player's card.
    struct UserInfo {
        Ref<Text> name;
        Ref<Text> trophies;

        void Init(std::string playerName, std::string trophyCount) const;
    };

    static constexpr Vector3 _ref_position{1.14F, 0, -2};
    /// How far the two bars slide in, along x.
    static constexpr float kPlayerBarTravel = 1073;
    static constexpr float kOpponentBarTravel = -1066;

    Color StartVsColor;
    Color StartStripesColor;
    float startVsScale = 1;
    float startStripesScale = 1;
    Ref<GameObject> playerbarHolder;
    Ref<GameObject> opponentbarHolder;
    Ref<GameObject> opponentCharacterHolder;
    Ref<SearchBlinkingUI> searchBlinkingUI;
    UserInfo playerInfo;
    UserInfo opponentInfo;
    Ref<GameObject> playerInfoObj;
    Ref<GameObject> OpponentInfoObj;
    Ref<GameObject> backButton;
    Ref<GameObject> vsParent;
    Ref<Image> vsStripe;
    Ref<Image> vsObj;
    Ref<UISpritesAnimation> coinTossParent;
    Ref<Image> dummyOpponent;
    Ref<Image> questionMark;
    Ref<WonTossText> youWonToss;
    Ref<GameObject> CantFindOpponentPopUp;
    /// Its root carries an Anim_manager.
    Template characters;

    void RequestMatchMaking();
    void OnPlayContinue();
    void BackToDashboard();
    void RequestCancelMatchMaking();
    void PostMatchFound();
    /// The opponent has not come into the room in time.
    void TimoutForMatchMaking();
    void AnimatePostMatchFound();
    void WaitPlayerConnectToRoomAndShowPostTossUI() { StartRoutine(OpenPostToss()); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Callback_Photon_All_Players_Joined() { isPhotonMatchMakingDone = true; }
    void Callback_Opponent_Left_Room();
    void Callback_Disconnected();
    void TakeReply(const Reply& reply);
    void ShowNotFound();
    void ShowPlayerCard();
    Routine WaitForOpponentInRoom();
    Routine OpenPostToss();

    // The pictures, in MatchmakingAnimation.cpp.
    void ShowSearching();
    Routine PlayMatchFound();
    Routine SlideBarsIn();
    Routine ShowVersus();
    Routine TossCoin();

    Ref<Anim_manager> _anim_manager_;
    /// Only while its reply is awaited.
    std::optional<RequestCallback> matchMakingRequestHandler;
    RoutineHandle firstRequest;
    RoutineHandle roomWait;
    RoutineHandle roomTimeout;
    double startTime = 0;
    bool isPhotonMatchMakingDone = false;
    bool isPlayerWonTheToss = false;
    bool isPlayerDisConnected = false;
    bool hasMatchTakenOver = false;
};

}  // namespace brix
