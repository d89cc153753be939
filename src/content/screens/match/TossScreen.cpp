// The toss: who won it, bat or bowl, fast or spin.

#include "content/screens/match/MatchScreens.h"
#include "content/screens/match/MatchWidgets.h"
#include "content/theme/Kit.h"
#include "engine/tween/Tween.h"
#include "game/match/toss/PostTossUI.h"
#include "game/match/toss/WonTossText.h"

namespace brix::ui {
namespace {

constexpr Vector2 kCardSize{440, 480};
constexpr float kCardY = -60;
// The clear gap between the two cards, not the distance between their centres.
constexpr float kCardSpacing = 400;
constexpr TextLook kHeadline = kHero.Sized(112);
constexpr TextLook kPrompt = kHud.Sized(52);

/// Throws the coin up and lets it land on the given face.
class CoinFlip final : public Component {
public:
    CoinFlip(Image& coin, bool heads) : coin(coin), heads(heads) {}

private:
    static constexpr int kFramesPerTurn = 12;
    static constexpr int kTurns = 3;
    static constexpr float kSeconds = 1.1F;
    static constexpr float kHeight = 110;

    // Linear because Pose shapes the rise and fall itself; another easing would bend that arc and
    // make the spin uneven. Starting here replays the throw whenever the coin is enabled.
    void OnEnable() override { Tweens::Value(*this, 0, 1, kSeconds, {this, &CoinFlip::Pose}).SetEase(Ease::Linear); }

    void Pose(float t) {
        // Heads ends after three whole turns, at frame 36. Tails needs half a turn more and ends
        // at 42, which wraps to frame 6, the opposite side of the coin.
        const int lastFrame = kTurns * kFramesPerTurn + (heads ? 0 : kFramesPerTurn / 2);
        const int frame = math::RoundToInt(t * static_cast<float>(lastFrame)) % kFramesPerTurn;
        const char* face = heads ? "toss/heads" : "toss/tails";
        // The spin frames serve only while the coin is in the air. At t = 1 the plain face takes
        // over, so the landing does not depend on rounding.
        coin->sprite = Sprite{t < 1 ? "toss/spin_" + std::to_string(frame) : face};
        // A parabola that is 0 at both ends and peaks halfway: at t = 0.5 it gives 4 * 110 * 0.25
        // = 110.
        coin->GetRect().SetAnchoredPosition({0, 4 * kHeight * t * (1 - t)});
    }

    Ref<Image> coin;
    bool heads;
};

GameObject& AddStep(GameObject& root, std::string name) {
    // Steps start hidden, so that building all of them at once shows none; the lists filled in
    // BuildToss give the screen hold of them.
    GameObject& step = Hidden(AddNode(root, std::move(name)));
    FadeIn(step);
    return step;
}

void AddHeadlines(Node step, std::string headline, std::string prompt) {
    PopIn(AddLabel(step, Center(0, 350, 1700, 150), std::move(headline), kHeadline));
    AddLabel(step, Center(0, 245, 1500, 70), std::move(prompt), kPrompt);
}

GameObject& AddTossResult(GameObject& root, bool won, float coinSize) {
    GameObject& step = AddStep(root, won ? "TossWon" : "TossLost");
    GameObject& spot = AddNode(step, "Coin", Center(0, kCardY, coinSize, coinSize));
    // The negative inset lets the glow spill over the coin by 45% on each side: a coin of 240 gets
    // a glow of 456.
    AddPicture(spot, Fill(-coinSize * 0.45F), "fx/glow", kYellow.WithAlpha(won ? 0.8F : 0.3F));
    Image& coin = AddPicture(spot, Sized(coinSize, coinSize), "toss/spin_0");
    // The coin tells the result and not a called side: heads for a toss won, tails for one lost.
    spot.Add<CoinFlip>(coin, won);
    Text& caption = AddLabel(step, Sized(1700, 150), won ? "YOU WON THE TOSS!" : "YOU LOST THE TOSS",
                             kHeadline.Tinted(won ? kYellow : kWhite));
    caption.gameObject->Add<WonTossText>().textInfo = caption;
    return step;
}

void AddWaitingLine(Node step, std::string text) {
    Image& pill = AddBox(step, Center(0, -400, 860, 96), BoxOf(Surface::Glass));
    AddSpinner(pill, Left(26, 0, 56, 56));
    AddLabel(pill, Fill(96, 0, 30, 0), std::move(text), kStrong);
}

void AddFigure(Node step, bool isBatting) {
    AddRays(step, Center(0, kCardY, 860, 860), kYellow);
    AddPicture(step, Center(0, kCardY - 60, 760, 760), "fx/glow", kWhite.WithAlpha(0.8F));
    PopIn(AddPicture(step, Center(0, kCardY, 520, 520), isBatting ? "figures/batsman" : "figures/bowler"));
}

GameObject& AddBatOrBowl(PostTossUI& screen, GameObject& root) {
    // Half a card plus half the gap: (440 + 400) / 2 = 420. Centres at -420 and 420 leave 840 -
    // 440 = 400 clear, enough for the coin of 240 between the cards.
    constexpr float kCardX = (kCardSize.x + kCardSpacing) / 2;
    GameObject& step = AddTossResult(root, true, 240);
    // The toss caption is already the headline here, so only a prompt is added, at the place that
    // AddHeadlines gives its own.
    AddLabel(step, Center(0, 245, 1500, 70), "Bat or bowl first?", kPrompt);
    AddChoiceCard(step, Center(-kCardX, kCardY, kCardSize.x, kCardSize.y), "BAT", "figures/batsman")
        .onClick.Add(&screen, &PostTossUI::ChooseBatting);
    AddChoiceCard(step, Center(kCardX, kCardY, kCardSize.x, kCardSize.y), "BOWL", "figures/bowler")
        .onClick.Add(&screen, &PostTossUI::ChooseBowling);
    // Below the cards, whose lower edge is at -60 - 240 = -300, because the coin fills the gap
    // between them.
    screen.timer = AddCountdown(step, -390);
    return step;
}

GameObject& AddTossLost(GameObject& root) {
    GameObject& step = AddTossResult(root, false, 360);
    AddWaitingLine(step, "Your opponent is choosing to bat or bowl");
    return step;
}

GameObject& AddWaitForBowler(GameObject& root, std::string prompt) {
    GameObject& step = AddStep(root, "WaitForBowler");
    AddFigure(step, true);
    AddHeadlines(step, "YOU BAT FIRST", std::move(prompt));
    AddWaitingLine(step, "Your opponent is choosing a bowler");
    return step;
}

GameObject& AddFastOrSpin(PostTossUI& screen, GameObject& root, std::string prompt) {
    GameObject& step = AddStep(root, "FastOrSpin");
    AddHeadlines(step, "YOU BOWL FIRST", std::move(prompt));
    const BowlerCards cards = AddBowlerCards(step, kCardY, kCardSize, kCardSpacing);
    cards.fast.onClick.Add(&screen, &PostTossUI::FastBowl);
    cards.spin.onClick.Add(&screen, &PostTossUI::SpinBowl);
    // No coin in this step, so the countdown can stand between the cards at their own height.
    AddCountdown(step, kCardY);
    return step;
}

GameObject& AddConfirmation(GameObject& root, bool isBatting) {
    GameObject& step = AddStep(root, "Confirmation");
    AddFigure(step, isBatting);
    AddHeadlines(step, isBatting ? "GET READY TO BAT!" : "GET READY TO BOWL!", "The match is about to begin");
    return step;
}

}  // namespace

// The component is added first because the cards of several steps bind their clicks to it while
// they are built.
void BuildToss(GameObject& root) {
    auto& screen = root.Add<PostTossUI>();
    AddBackdrop(root, "backdrops/blue");
    // Order matters in this list and the next two, as the steps carry no other key: here the toss
    // won, then the toss lost.
    screen.TossWinLoss = {AddBatOrBowl(screen, root), AddTossLost(root)};
    // Two pairs, each with batting first and bowling second. The first pair follows the player's
    // own choice, the second the opponent's, so an opponent who bowls leads to the batting step.
    screen.BatBowlChoose = {AddWaitForBowler(root, "You chose to bat"),
                            AddFastOrSpin(screen, root, "Choose your bowler"),
                            AddWaitForBowler(root, "Your opponent chose to bowl"),
                            AddFastOrSpin(screen, root, "Your opponent chose to bat. Choose your bowler")};
    screen.BatBowlConfirm = {AddConfirmation(root, true), AddConfirmation(root, false)};

    // Has to follow the filling of BatBowlConfirm, since the pill hangs from one of its steps. The
    // index must pick the entry made with isBatting true, the only confirmation that names a
    // bowler.
    Image& pill =
        AddBox(screen.BatBowlConfirm[PostTossUI::kConfirmBatting], Center(0, -400, 640, 96), BoxOf(Surface::Glass));
    // The right inset of 220 keeps the words clear of the value beside them, which takes 36 + 180
    // = 216.
    AddLabel(pill, Fill(36, 0, 220, 0), "Your opponent bowls", kStrong.Left());
    screen.bowlData = Named("BowlerChoice", AddLabel(pill, Right(36, 0, 180, 80), "", kScore.Sized(58).Right()));
}

}  // namespace brix::ui
