#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "game/frame/state/GameResult.h"

namespace brix {

class Anim_manager;
class Text;

/// The result of a two-player match. Opening it reports the match, through `EVENT_GAME_OVER`, to the statistics, the
/// quests and the backend.
class GameOverMultiplayerUi final : public Component {
public:
    /// What the screen shows of one of the two players.
    struct Side {
        Ref<Text> name;
        Ref<Text> trophies;
        Ref<Text> runScored;
        Ref<Text> runScoredText;
        std::vector<Ref<Text>> ballsOutcome;
        Ref<Text> winnerText;
        Ref<GameObject> topGlow;
        Ref<GameObject> character;
        Ref<GameObject> backBar;
        Ref<GameObject> backBarStat;
    };

    // Where the opening animation leaves things, in canvas units.
    static constexpr float kPlayerCharacterWorldX = 270;
    static constexpr float kOpponentCharacterLocalX = 190;
    static constexpr float kPlayerBarAnchoredX = 1540;
    static constexpr float kOpponentBarAnchoredX = -1500;
    static constexpr float kContinueAnchoredY = 115;

    Side player;
    Side opponent;
    Ref<GameObject> matchSummaryText;
    Ref<GameObject> continueButton;
    /// Its root carries an Anim_manager.
    Template characterAsset;

    void SetDataForUi();
    void OnClickContinueToMainMenu();

private:
    void OnEnable() override;
    void OnDisable() override;

    void ShowPlayers();
    void MakeCharacters();
    Routine AnimateGameOverScreen();
    Routine AnnounceResult();
    void BringInContinueButton();

    GameResult gameResult = GameResult::DRAW;
    Ref<Anim_manager> _animManager;
};

}  // namespace brix
