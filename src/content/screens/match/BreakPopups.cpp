// The popups that stand between two balls.

#include "content/screens/match/MatchScreens.h"
#include "content/screens/match/MatchWidgets.h"
#include "content/theme/Kit.h"
#include "game/match/screens/GamePause.h"
#include "game/match/screens/InningsChangeUi.h"
#include "game/match/screens/OverchangePauseUi.h"
#include "game/match/screens/SaveWicketUi.h"
#include "game/match/screens/WicketCutsceneUi.h"

namespace brix::ui {
namespace {

// The verdict's text is the handle that comes back from the ribbon, so the pop-in goes to that
// text's parent and the lettering moves together with what holds it. The picture fades in
// separately. The returned node holds both, so one reference is enough to switch a whole verdict
// on or off.
GameObject& AddUmpire(Node window, const std::string& pose, std::string verdict, ButtonKind color) {
    GameObject& umpire = AddNode(window, "Umpire_" + pose);
    FadeIn(AddPicture(umpire, Bottom(0, 60, 500, 500), "umpire/" + pose));
    Text& call = AddRibbon(umpire, Bottom(0, 0, 430, 88), std::move(verdict), color);
    PopIn(*call.gameObject->Parent());
    return umpire;
}

// The three verdicts are stacked in the same window, and none is hidden here, unlike the two
// groups of the innings break. Which one shows is up to the code that holds the references stored
// in the screen. The well and the glow are added first so that the umpires lie in front of them.
void AddUmpires(SaveWicketUi& screen, Node body) {
    GameObject& window = AddNode(body, "Umpire", LeftStrip(0, 540));
    AddBox(window, Fill(0, 0, 0, 44), BoxOf(Surface::Well));
    AddPicture(window, Center(0, 40, 540, 540), "fx/glow", kBlue);
    screen.umpireImageChecking = AddUmpire(window, "checking", "CHECKING...", ButtonKind::Secondary);
    screen.umpireImageNoBall = AddUmpire(window, "no_ball", "NO BALL!", ButtonKind::Success);
    screen.umpireImageOut = AddUmpire(window, "out", "OUT!", ButtonKind::Danger);
}

void AddCoinButton(SaveWicketUi& screen, Node parent, Place place) {
    Button& button = AddButton(parent, place, "SAVE WICKET");
    // The label gives up 250 on the right because the price box reaches 18 + 228 = 246 from that
    // edge. Widen the box and this inset has to grow with it.
    SetPlace(LabelOf(button), Fill(24, 0, 250, 0));
    Image& price = AddBox(button, Right(18, 0, 228, 84), FlatBox(kNavy, 22));
    AddPicture(price, Left(14, 0, 58, 58), "icons/coin");
    screen.requiredTokenCountText = Named("Price", AddLabel(price, Fill(76, 0, 12, 0), "", kHeading));
    screen.consumeTokenButton = button;
    button.onClick.Add(&screen, &SaveWicketUi::ExtraLifeConsumeToken);
}

// Built hidden, because the batting group fills the same body and the two would lie on top of each
// other. The reference kept in the screen is the means to show it.
void AddNextBowlerSide(InningsChangeUi& screen, Node body) {
    GameObject& group = Hidden(AddNode(body, "BowlingGroup"));
    screen.bowlingGroup = group;
    screen.bowlerTargetText = AddLabel(group, TopStrip(0, 90), "", kTitle);
    AddLabel(group, TopStrip(88, 50), "You bowl next. Choose your bowler.");
    // With cards of 340 and a spacing of 60 the centres fall at -200 and 200, which leaves 30 free
    // on either side of the middle.
    const BowlerCards cards = AddBowlerCards(group, -10, {340, 340}, 60);
    cards.fast.onClick.Add(&screen, &InningsChangeUi::OnFastClick);
    cards.spin.onClick.Add(&screen, &InningsChangeUi::OnSpinClick);
    // The timer is a child of the bowling group, so it is hidden along with it and the batting
    // side has no clock.
    screen.timerText = AddIconLabel(group, BottomStrip(96, 52), "icons/clock", "", kStrong);
}

void AddNextBatterSide(InningsChangeUi& screen, Node body) {
    GameObject& group = Hidden(AddNode(body, "BattingGroup"));
    screen.battingGroup = group;
    screen.batterTargetText = AddLabel(group, TopStrip(0, 90), "", kTitle);
    AddLabel(group, TopStrip(88, 50), "You bat next. Get ready!");
    AddPicture(group, Center(-320, -30, 390, 390), "figures/batsman");
    Image& well = AddBox(group, Center(190, -20, 620, 220), BoxOf(Surface::Well));
    AddLabel(well, TopStrip(22, 44), "LAST OVER", kStrong.Tinted(kMuted));
    // Just the texts are kept: the discs colour themselves from them, so writing a text is enough
    // to make a ball appear. A row of 560 by 80 puts six balls 96 apart, with gaps of 16.
    screen.overHistoryText = AddOverRow(well, Bottom(0, 40, 560, 80)).outcomes;
}

}  // namespace

// The component is added before the buttons because their handlers are bound to it. The popup is
// built as not closable, so the two buttons are the ways out that it offers.
void BuildPause(GameObject& root) {
    auto& screen = root.Add<GamePause>();
    const Popup popup = AddPopup(root, "PAUSED", {820, 640}, Closable::No);
    AddPicture(popup.body, Top(0, 0, 200, 200), "icons/bats");
    AddButton(popup.body, Bottom(0, 156, 580, 130), "RESUME", ButtonKind::Main, "icons/play")
        .onClick.Add(&screen, &GamePause::Resume);
    AddButton(popup.body, Bottom(0, 10, 580, 116), "LEVEL SELECT", ButtonKind::Quiet, "icons/home")
        .onClick.Add(&screen, &GamePause::LevelSelect);
}

void BuildOverChange(GameObject& root) {
    auto& screen = root.Add<OverchangePauseUi>();
    const Popup popup = AddPopup(root, "END OF OVER", {1080, 840}, Closable::No);
    // The scoreline holds plain references to texts that live in the scene. The local may go out
    // of scope once they have been handed to the screen.
    const Scoreline line = AddScoreline(popup.body, TopStrip(0, 130));
    screen.currentScore = line.score;
    screen.oversCompleted = line.overs;
    screen.target = line.target;
    screen.matchObjective = AddLabel(popup.body, TopStrip(146, 96), "", kTitle.Sized(62));
    ObjectiveList list = AddObjectiveList(popup.body, TopStrip(256, 288));
    // Both lists are filled in the same loop, so an index means the same objective in either. Hand
    // them over together, and do not read `list` afterwards, since its vectors have been moved
    // from.
    screen.objectives = std::move(list.objectives);
    screen.rewardsTexts = std::move(list.rewards);
    AddButton(popup.body, Bottom(0, 6, 520, 126), "CONTINUE").onClick.Add(&screen, &OverchangePauseUi::OnClickContinue);
}

// The popup is split into an umpire strip of 540 on the left and an offer of 700 on the right.
// Together they take 1240 of the 1400, and the popup's own margins must fit in the rest, so
// neither strip has much room to grow.
void BuildSaveWicket(GameObject& root) {
    auto& screen = root.Add<SaveWicketUi>();
    const Popup popup = AddPopup(root, "UMPIRE'S DECISION", {1400, 760}, Closable::No);
    AddUmpires(screen, popup.body);

    GameObject& offer = AddNode(popup.body, "Offer", RightStrip(0, 700));
    screen.matchObjective = AddLabel(offer, TopStrip(0, 76), "", kHeading);
    AddLabel(offer, TopStrip(72, 56), "Save your wicket and bat on!");
    // The rows of the offer are placed by hand: this button runs from 150 to 278, the token count
    // from 290 to 334 and the video button from 352 to 472. A taller row means moving those below
    // it.
    AddCoinButton(screen, offer, TopStrip(150, 128));
    screen.totalTokenCountText = AddLabel(offer, TopStrip(290, 44), "", kCaption);
    AddButton(offer, TopStrip(352, 120), "WATCH A VIDEO", ButtonKind::Secondary, "icons/video")
        .onClick.Add(&screen, &SaveWicketUi::ExtraLifeConsumeRewardedAd);
    AddButton(offer, BottomStrip(6, 112), "ACCEPT DEFEAT", ButtonKind::Quiet)
        .onClick.Add(&screen, &SaveWicketUi::ExtraLifeAcceptDefeat);
}

void BuildWicketCutscene(GameObject& root) {
    SlideIn(AddPicture(root, BottomLeft(60, 0, 640, 640), "umpire/out"), {-200, 0});
    AddRibbon(root, Top(0, 80, 620, 130), "WICKET!", ButtonKind::Danger);
    // Nothing else needs to be set on the component, so it is added right where the handler is
    // bound to it.
    AddButton(root, BottomRight(48, 48, 320, 116), "SKIP", ButtonKind::Quiet, "icons/skip")
        .onClick.Add(&root.Add<WicketCutsceneUi>(), &WicketCutsceneUi::OnClickSkip);
}

void BuildInningsChange(GameObject& root) {
    auto& screen = root.Add<InningsChangeUi>();
    const Popup popup = AddPopup(root, "INNINGS BREAK", {1180, 820}, Closable::No);
    AddNextBowlerSide(screen, popup.body);
    AddNextBatterSide(screen, popup.body);
    // This box belongs to the body and not to either group, so it stays visible whichever side is
    // shown. It is 80 high, and the timer of the bowling side starts at 96 to stay clear of it.
    Image& choice = AddBox(popup.body, Bottom(0, 0, 560, 80), BoxOf(Surface::Well));
    AddLabel(choice, Left(30, 0, 220, 70), "BOWLER", kStrong.Left().Tinted(kMuted));
    screen.bowlerChoiceText =
        Named("BowlerChoice", AddLabel(choice, Right(30, 0, 280, 76), "choosing...", kHeading.Right().Tinted(kYellow)));
}

}  // namespace brix::ui
