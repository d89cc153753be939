#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/backend/model/LeaderBoardDataContainer.h"
#include "game/meta/leagues/rows/LeaderBoardSprites.h"

namespace brix {

class Image;
class Payload;
class Text;

using LeaderboardRow = LeaderBoardDataContainer::LeaderboardData;

/// One row of a board. It is a slot that is reused: fill it while it is hidden, as showing it picks its look. The
/// player's own row blinks, and on the mini board it is where won trophies fly to.
class LeaderboardItem : public Component {
public:
    /// The keys of the table that announces trophies: a `Ref<GameObject>` and an int.
    static constexpr char kStartPointKey[] = "startPoint";
    static constexpr char kTrophiesKey[] = "rewardedTrophies";

    Ref<Text> playerNameText;
    Ref<Text> playerRankText;
    Ref<Text> trophieCountText;
    Ref<GameObject> trphieImage;
    /// Of a mini row. Flying trophies hang on this, since what they start from may move or swell meanwhile.
    Ref<GameObject> flightAnchor;
    Ref<Image> objectBg;
    Ref<Image> objectTextBg;
    Ref<GameObject> highlighter;
    Ref<Image> rankImage;
    Ref<GameObject> objectToBlink;
    LeaderBoardSpriteHolder leaderBoardSpriteHolder;
    LeaderBoardSpriteHolder leaderBoardTextBgSpriteHolder;
    bool isMiniLeaderboardItem = false;
    bool isBlinkAllowed = true;
    float blinkWaitTime = 0.1F;

    /// Without a `rankSprite` the medal stays as it is.
    void UpdateData(const LeaderboardRow& row, LeaderboardLeague league, const Sprite& rankSprite, bool highlight);
    void UpdateDataOnTop10(const LeaderboardRow& row, const Sprite& rankSprite, bool highlight);
    /// Hides the slot, fills it and shows it again.
    void Show(const LeaderboardRow& row, LeaderboardLeague league, const Sprite& rankSprite, bool highlight);

    int GetRid() const { return rid; }
    int GetRank() const;
    int GetTrophies() const;
    const std::string& GetName() const;
    bool GetIsMe() const { return isMe; }

    void UpdateTrophies(int trophies);
    void UpdateRank(int rank);
    /// No sprite hides the medal.
    void UpDateRankSprite(const Sprite& sprite);
    void EnableObjectToBlink(bool shown);
    void UpdateItemBGOnSorting();

private:
    void OnEnable() override;

    void Fill(const LeaderboardRow& row, bool isMine, const Sprite& rankSprite, bool highlight);
    void UpdateItemBG();
    void SetBackgrounds(BoxStyle LeaderBoardSpriteHolder::*look);
    void BlinkOnSorting();
    void StartBlink(float delay);
    Routine Blink(float delay);
    void TrophiesAnimationFromPlayBtnToThisItem(const Payload& table);

    int rid = 0;
    bool isMe = false;
    RoutineHandle blink;
};

}  // namespace brix
