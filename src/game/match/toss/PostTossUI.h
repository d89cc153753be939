#pragma once

#include <array>
#include <span>

#include "engine/scene/Component.h"
#include "game/frame/state/BowlerDataType.h"

namespace brix {

class Payload;
class Text;

/// The two decisions before a two-player match: the winner of the toss bats or bowls, then whoever bowls picks fast or
/// spin. Each goes through the room to both phones, which move on only when it arrives, and then enter the match.
class PostTossUI final : public Component {
public:
    // The places of the panels in the three arrays.
    enum TossPanel { kTossWon, kTossLost };
    enum ChoicePanel { kWinnerBats, kWinnerBowls, kLoserBats, kLoserBowls };
    enum ConfirmPanel { kConfirmBatting, kConfirmBowling };

    static constexpr char fastBowlingInfo[] = "FAST";
    static constexpr char spinBowlingInfo[] = "SPIN";

    /// Each panel that asks for a decision needs a CountdownTImer.
    std::array<Ref<GameObject>, 2> TossWinLoss;
    std::array<Ref<GameObject>, 4> BatBowlChoose;
    std::array<Ref<GameObject>, 2> BatBowlConfirm;
    Ref<GameObject> timer;
    Ref<Text> bowlData;

    void ChooseBatting();
    void ChooseBowling();
    void FastBowl() { ChooseBowler(BowlerDataType::Fast); }
    void SpinBowl() { ChooseBowler(BowlerDataType::OffSpin); }
    void PlayGame() { Init(); }

private:
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;

    void Init();
    void Show(GameObject& panel);
    void Hide(std::span<const Ref<GameObject>> panels);
    void ChooseBowler(BowlerDataType kind);
    void PhaseEnable(const Payload& decision);
    void TakeRole(const Payload& decision);
    void ShowBowlerChoice();
    Routine OfferBowlersToWinner();
    void ConfirmRoles();
    Routine EnterGame();

    /// The countdown has run out, and the next frame takes the default.
    bool decisionCheck = false;
    /// The decisions that have arrived.
    int phaseCount = 0;
    bool hasWonToss = false;
    bool IamBatting = false;
    bool IamBowling = false;
};

}  // namespace brix
