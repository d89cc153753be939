/*
 * Shows one player's row on the mini board or the full one, and makes the player's own row stand
 * out by scale, background and a blink. Fill puts the row's data into the labels, and enabling the
 * object then picks the background from what Fill has stored, so data must come before activation.
 * The labels also serve as the store of rank and trophies, which the getters parse back. A global
 * flag shared by all rows keeps the mini board from repeating its blink.
 */
#include "game/meta/leagues/rows/LeaderboardItem.h"

#include <algorithm>

#include "engine/async/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/backend/model/HalvServerDataCache.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/frame/util/Plausible.h"
#include "game/frame/util/StringExtensions.h"
#include "game/meta/economy/GenericAnimation.h"

namespace brix {
namespace {

using StringExtensions::ToInt;

constexpr Vector3 kOwnRowScale{1, 1.1F, 1};
constexpr float kBlinkDelay = 2;
constexpr float kMiniBlinkDelay = 2.2F;
constexpr int kBlinkSteps = 10;
// Caps the icons in flight, not the trophies won.
constexpr int kMostFlyingTrophies = 8;

std::string OnOneLine(std::string name) {
    // The letter is taken as unsigned because bytes of accented or non-Latin letters can be
    // negative as plain char and would be blanked too.
    std::ranges::replace_if(
        name, [](unsigned char letter) { return letter < ' '; }, ' ');
    return name;
}

}  // namespace

void LeaderboardItem::OnEnable() {
    UpdateItemBG();
    // Only the player's row on the mini board listens, so trophies fly to a single place.
    if (isMiniLeaderboardItem && isMe) {
        Listen(this, EventID::EVENT_TROPHIE_ANIMATION_FROM_PLAY_BUTTON_TO_LEADERBOARDITEM,
               &LeaderboardItem::TrophiesAnimationFromPlayBtnToThisItem);
    }
}

void LeaderboardItem::UpdateData(const LeaderboardRow& row, LeaderboardLeague league, const Sprite& rankSprite,
                                 bool highlight) {
    const std::string& myRid =
        HalvServerDataCache::Insatnce->leaderBoardDataContainer.GetLeagueLeaderboard(league).MyRank.Rid;
    // An empty own id means that the board does not know the player, and then no row is marked as
    // theirs.
    Fill(row, !myRid.empty() && ToInt(myRid) == ToInt(row.Rid), rankSprite, highlight);
}

void LeaderboardItem::UpdateDataOnTop10(const LeaderboardRow& row, const Sprite& rankSprite, bool highlight) {
    // Compares with the player's own id from the cache, without needing a league's board.
    Fill(row, ToInt(row.Rid) == HalvServerDataCache::Insatnce->rid, rankSprite, highlight);
}

void LeaderboardItem::Show(const LeaderboardRow& row, LeaderboardLeague league, const Sprite& rankSprite,
                           bool highlight) {
    // Switching off and on again makes OnEnable run after the data is in, so that the background
    // and the listener follow the new isMe even if the row was already showing.
    gameObject->SetActive(false);
    UpdateData(row, league, rankSprite, highlight);
    gameObject->SetActive(true);
}

void LeaderboardItem::Fill(const LeaderboardRow& row, bool isMine, const Sprite& rankSprite, bool highlight) {
    rid = ToInt(row.Rid);
    isMe = isMine;
    playerNameText->text = OnOneLine(row.Name);
    playerRankText->text = row.Rank;
    trophieCountText->text = row.Trophies;
    highlighter->SetActive(highlight && isMe);
    gameObject->SetLocalScale(isMe ? kOwnRowScale : Vector3::One());
    // An empty sprite leaves the picture as it is; UpDateRankSprite is what hides it.
    if (rankSprite) rankImage->sprite = rankSprite;
}

int LeaderboardItem::GetRank() const {
    // Reads the label, so it reflects the last Fill or UpdateRank.
    return Plausible(ToInt(playerRankText->text));
}

int LeaderboardItem::GetTrophies() const {
    return Plausible(ToInt(trophieCountText->text));
}

const std::string& LeaderboardItem::GetName() const {
    return playerNameText->text;
}

void LeaderboardItem::UpdateTrophies(int trophies) {
    trophieCountText->text = std::to_string(trophies);
}

void LeaderboardItem::UpdateRank(int rank) {
    playerRankText->text = std::to_string(rank);
}

void LeaderboardItem::UpDateRankSprite(const Sprite& sprite) {
    if (sprite) rankImage->sprite = sprite;
    rankImage->gameObject->SetActive(static_cast<bool>(sprite));
}

void LeaderboardItem::EnableObjectToBlink(bool shown) {
    objectToBlink->SetActive(shown);
}

void LeaderboardItem::UpdateItemBG() {
    // A slot can be refilled in the middle of a blink.
    EnableObjectToBlink(true);
    SetBackgrounds(isMe ? &LeaderBoardSpriteHolder::mySprite : &LeaderBoardSpriteHolder::defaultBg);
    // The mini board's row blinks only while the flag is down; on the full board the player's row
    // goes on regardless.
    if (!isMe || (isMiniLeaderboardItem && GlobalVariables::isLeaderBoardAnimationDone)) return;
    // Raised even when blinking is not allowed, so the animation counts as done either way.
    GlobalVariables::isLeaderBoardAnimationDone = true;
    if (isBlinkAllowed) StartBlink(isMiniLeaderboardItem ? kMiniBlinkDelay : kBlinkDelay);
}

void LeaderboardItem::UpdateItemBGOnSorting() {
    if (isMe && !GlobalVariables::isLeaderBoardAnimationDone) {
        BlinkOnSorting();
    } else {
        // Once the animation is done, the player's own row gets the plain look here too.
        SetBackgrounds(&LeaderBoardSpriteHolder::defaultBg);
    }
}

void LeaderboardItem::BlinkOnSorting() {
    // On the mini board the blink starts at once, without the wait that UpdateItemBG gives it.
    StartBlink(isMiniLeaderboardItem ? 0 : kBlinkDelay);
}

// The member pointer picks the same look from both holders, so the row and its text backing cannot
// drift apart.
void LeaderboardItem::SetBackgrounds(BoxStyle LeaderBoardSpriteHolder::*look) {
    objectBg->box = leaderBoardSpriteHolder.*look;
    objectTextBg->box = leaderBoardTextBgSpriteHolder.*look;
}

void LeaderboardItem::StartBlink(float delay) {
    // Two blinks at once would switch the same object on and off against each other.
    blink.Stop();
    blink = StartRoutine(Blink(delay));
}

Routine LeaderboardItem::Blink(float delay) {
    if (delay > 0) co_await Seconds(delay);
    SetBackgrounds(&LeaderBoardSpriteHolder::myAnimationSprite);
    for (int step = 0; step < kBlinkSteps; ++step) {
        // Even steps hide and odd ones show, so the last of the ten, step 9, leaves the object
        // visible.
        EnableObjectToBlink(step % 2 == 1);
        co_await Seconds(blinkWaitTime);
    }
    SetBackgrounds(&LeaderBoardSpriteHolder::mySprite);
}

void LeaderboardItem::TrophiesAnimationFromPlayBtnToThisItem(const Payload& table) {
    if (!GenericAnimation::Instance) return;
    // The anchor is moved to the start point carried by the event, so the flight begins there and
    // not at the row.
    flightAnchor->SetPosition(table[kStartPointKey].Get<Ref<GameObject>>()->Position());
    // Winning 30 trophies sends 8 icons, winning 3 sends 3; the count on the label is not touched
    // here.
    const int icons = std::min(table[kTrophiesKey].Get<int>(), kMostFlyingTrophies);
    GenericAnimation::Instance->StartAnimation(SpriteTypes::Trophy, flightAnchor, trphieImage, icons);
}

}  // namespace brix
