/*
 * Plays the visible side of matchmaking: the search, then the found opponent, the versus sign and
 * the coin toss. AnimatePostMatchFound clears the search away and starts PlayMatchFound, which
 * awaits one step after another. Tweens are started and left to run, while the steps wait for
 * times worked out from the beats, so changing a beat also moves whatever waits for its end. The
 * toss result is not decided here but read from isPlayerWonTheToss, which must be set beforehand.
 */
#include "engine/async/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/frame/screens/UISpritesAnimation.h"
#include "game/match/toss/WonTossText.h"
#include "game/meta/dashboard/MatchmakingUI.h"
#include "game/meta/dashboard/SearchBlinkingUI.h"

namespace brix {
namespace {

/// When a change begins, counted from the start of its step, and how long it takes. Seconds.
struct Beat {
    float delay;
    float length;

    // Counts the delay too: kStripeIn ends 0.1 + 0.3 = 0.4 seconds into its step.
    constexpr float End() const { return delay + length; }
};

constexpr Beat kQuestionBlink{0, 0.5F};
constexpr Beat kDummyIn{0.8F, 0.4F};
constexpr Beat kPlayerCardIn{1.2F, 0.3F};
constexpr Beat kOpponentIn{0, 0.3F};
constexpr Beat kBarsIn{0, 0.4F};
// Starts when the bars have arrived, at 0.4, and ends at 0.8. SlideBarsIn waits just for the bars,
// so the card is still growing during the pause before the versus sign.
constexpr Beat kOpponentCardIn{kBarsIn.End(), 0.4F};
constexpr float kVersusDelay = 1;
constexpr Beat kVersusIn{0, 0.4F};
constexpr Beat kStripeIn{0.1F, 0.3F};
constexpr Beat kStripeOut{1, 1};
constexpr Beat kVersusOut{1, 0.5F};
constexpr Beat kCoinUp{0, 0.7F};
constexpr Beat kCoinDown{0.1F, 0.4F};
constexpr Beat kCoinToWinner{0, 0.3F};

constexpr float kOpponentStartScale = 0.95F;
constexpr float kCoinPeakScale = 3;
constexpr float kCoinAtPlayer = -290;
constexpr float kCoinAtOpponent = 300;

void SetScale(GameObject& object, float scale) {
    object.SetLocalScale(Vector3::One() * scale);
}

void Grow(GameObject& object, float scale, Beat beat) {
    Tweens::Scale(object, scale, beat.length).SetEase(Ease::OutBack).SetDelay(beat.delay);
}

void PopUp(GameObject& object, float fromScale, Beat beat) {
    // The small scale is set before the object is activated, so it can't flash up at full size.
    SetScale(object, fromScale);
    object.SetActive(true);
    Grow(object, 1, beat);
}

Tween Fade(Image& image, float alpha, Beat beat) {
    return Tweens::Fade(image, alpha, beat.length).SetDelay(beat.delay);
}

// Scales and fades in on the same beat; the starting colour sets the alpha that the fade begins
// from.
void Stamp(Image& image, Color fromColor, float fromScale, Beat beat) {
    image.color = fromColor;
    PopUp(*image.gameObject, fromScale, beat);
    Fade(image, 1, beat);
}

void SlideIn(GameObject& bar, float travel) {
    bar.SetActive(true);
    Tweens::LocalMove(bar, Axis::X, bar.LocalPosition().x + travel, kBarsIn.length);
}

}  // namespace

void MatchmakingUI::ShowSearching() {
    questionMark->gameObject->SetActive(true);
    // This blink never ends by itself and runs until AnimatePostMatchFound kills it.
    Fade(*questionMark, 0, kQuestionBlink).SetLoops(Tween::kForever, LoopType::Yoyo);
    dummyOpponent->gameObject->SetActive(true);
    Fade(*dummyOpponent, 1, kDummyIn);
    PopUp(*playerInfoObj, 0, kPlayerCardIn);
}

void MatchmakingUI::AnimatePostMatchFound() {
    backButton->SetActive(false);
    searchBlinkingUI->MatchFound();
    Tweens::Kill(*questionMark);
    questionMark->gameObject->SetActive(false);
    dummyOpponent->gameObject->SetActive(false);
    StartRoutine(PlayMatchFound());
}

// The steps take 0.3, 0.4, 3.3 and 1.5 seconds, so the toss is settled about 5.5 seconds after the
// match is found.
Routine MatchmakingUI::PlayMatchFound() {
    PopUp(*opponentCharacterHolder, kOpponentStartScale, kOpponentIn);
    co_await Seconds(kOpponentIn.End());
    co_await SlideBarsIn();
    co_await ShowVersus();
    co_await TossCoin();
    WaitPlayerConnectToRoomAndShowPostTossUI();
}

Routine MatchmakingUI::SlideBarsIn() {
    coinTossParent->gameObject->SetActive(false);
    vsStripe->gameObject->SetActive(false);
    SlideIn(*opponentbarHolder, kOpponentBarTravel);
    SlideIn(*playerbarHolder, kPlayerBarTravel);
    PopUp(*OpponentInfoObj, 0, kOpponentCardIn);
    co_await Seconds(kBarsIn.End());
}

Routine MatchmakingUI::ShowVersus() {
    co_await Seconds(kVersusDelay);
    vsParent->SetActive(true);
    Stamp(*vsObj, StartVsColor, startVsScale, kVersusIn);
    co_await Seconds(kVersusIn.End());

    Stamp(*vsStripe, StartStripesColor, startStripesScale, kStripeIn);
    co_await Seconds(kStripeIn.End());

    Fade(*vsStripe, 0, kStripeOut);
    Grow(*vsParent, 0, kStripeOut);
    Fade(*vsObj, 0, kVersusOut);
    // Waits 1.5 seconds, when the sign has faded. The parent's shrinking would go on until 2, but
    // it is hidden first.
    co_await Seconds(kVersusOut.End());
    vsParent->SetActive(false);
}

Routine MatchmakingUI::TossCoin() {
    GameObject& coin = *coinTossParent->gameObject;
    SetScale(coin, 1);
    coin.SetActive(true);
    // Growing to three times its size and back makes the coin seem to fly towards the viewer and
    // fall.
    Grow(coin, kCoinPeakScale, kCoinUp);
    co_await Seconds(kCoinUp.End());
    Grow(coin, 1, kCoinDown);
    co_await Seconds(kCoinDown.End());

    searchBlinkingUI->DisableMatchFound();
    coinTossParent->OnCompleteAnimation();
    youWonToss->textInfo->text = isPlayerWonTheToss ? "YOU WON THE TOSS" : "OPPONENT WON THE TOSS";
    youWonToss->gameObject->SetActive(true);
    // The coin ends up on the winner's side, left for the player and right for the opponent.
    Tweens::LocalMove(coin, Axis::X, isPlayerWonTheToss ? kCoinAtPlayer : kCoinAtOpponent, kCoinToWinner.length);
    co_await Seconds(kCoinToWinner.End());
}

}  // namespace brix
