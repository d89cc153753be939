/*
 * Builds the pieces that the HUDs, popups and result screens have in common, and returns
 * references to the parts a screen will write to. The texts start empty or are filled by the
 * caller's component; small components then keep the looks in step, so that a disc follows its
 * text and a ring drains while its clock is shown. Row and column layouts size the tiles and
 * objective cards, whereas the balls of an over and the choice cards are computed from the size of
 * the given place.
 */
#include "content/screens/match/MatchWidgets.h"

#include "content/theme/Kit.h"
#include "engine/tween/Tween.h"
#include "game/backend/progress/LevelStats.h"
#include "game/frame/state/HalvaneConfig.h"
#include "game/match/hud/ObjectivesUi.h"
#include "game/match/toss/CountdownTImer.h"

namespace brix::ui {
namespace {

constexpr Color kFourGreen = Color::Hex(0x2BBF6E);
constexpr Color kSixPurple = Color::Hex(0xB061FF);
constexpr Color kPlainBall = Color::Hex(0x5A70B0);

/// Keeps a ball's disc in the colour of what is written on it.
class OutcomeDisc final : public Component {
public:
    OutcomeDisc(Image& disc, Text& outcome) : disc(disc), outcome(outcome) {}

private:
    // Colours the disc as soon as it is enabled, so it does not appear in its white starting
    // colour before the first late update.
    void OnEnable() override { OnLateUpdate(); }
    // An empty text makes the disc fully clear, which lets the hollow ring in the same slot show
    // through.
    void OnLateUpdate() override { disc->color = outcome->text.empty() ? Color::Clear() : OutcomeColor(outcome->text); }

    Ref<Image> disc;
    Ref<Text> outcome;
};

Text& AddStat(Node row, std::string caption) {
    // The size is left at zero because the row that holds the tile shares out its width and
    // height.
    Image& tile = AddBox(row, Sized(0, 0), BoxOf(Surface::Well));
    AddLabel(tile, TopStrip(12, 38), caption, kStrong.Sized(kLeastTextSize).Tinted(kMuted));
    return Named(std::move(caption), AddLabel(tile, Fill(12, 46, 12, 4), "", kTitle.Sized(62)));
}

/// A row or column whose children share all of it.
LayoutGroup& Shared(LayoutGroup& group) {
    group.shareLength = group.stretchAcross = true;
    return group;
}

/// Empties a ring in step with the countdown beside it.
class DrainingRing final : public Component {
public:
    explicit DrainingRing(Image& ring) : ring(ring) {}

private:
    // Runs whenever the ring is enabled, so it starts full each time. The easing is linear because
    // the seconds pass evenly: with ten of them, 0.7 of the ring is left after three.
    void OnEnable() override {
        Tweens::Value(*this, 1, 0, CountdownTImer::kSeconds, {this, [this](float left) { ring->fillAmount = left; }})
            .SetEase(Ease::Linear);
    }

    Ref<Image> ring;
};

}  // namespace

// The comparison is with the exact text: "W", "6" and "4" have their own colours, and anything
// else, an empty text included, gets the plain one.
Color OutcomeColor(const std::string& outcome) {
    if (outcome == "W") return kRed;
    if (outcome == "6") return kSixPurple;
    return outcome == "4" ? kFourGreen : kPlainBall;
}

OverRow AddOverRow(Node parent, Place place) {
    constexpr int kBalls = HalvaneConfig::MAX_BALLS_PER_OVER;
    const float size = place.sizeDelta.y;
    // The first ball touches the left end and the last one the right, so five steps span six
    // balls. With 480 by 58 the step is 422 / 5 = 84.4 and the last ball runs from 422 to 480.
    // `place` must have a fixed size, since both figures come from its `sizeDelta`.
    const float step = (place.sizeDelta.x - size) / (kBalls - 1);
    BoxStyle hollow = FlatBox(kInk.WithAlpha(0.5F), size);
    hollow.borderWidth = 3;
    hollow.borderColor = kMuted.WithAlpha(0.45F);

    GameObject& over = AddNode(parent, "Over", place);
    OverRow row;
    for (int ball = 0; ball < kBalls; ++ball) {
        const Place slot = Left(step * static_cast<float>(ball), 0, size, size);
        // The hollow is added before the disc of the same slot, so that a coloured disc covers it.
        row.hollows.emplace_back(AddBox(over, slot, hollow).gameObject);
        Image& disc = AddBox(over, slot, PillBox(kWhite));
        Text& outcome = Named("Ball" + std::to_string(ball + 1),
                              AddLabel(disc, Fill(), "", kHeading.Sized(size * 0.6F).Shadowed()));
        disc.gameObject->Add<OutcomeDisc>(disc, outcome);
        PopIn(disc);
        row.discs.emplace_back(disc.gameObject);
        row.outcomes.emplace_back(outcome);
    }
    return row;
}

ObjectiveList AddObjectiveList(Node parent, Place place) {
    constexpr float kStarSize = 42;
    LayoutGroup& column = Shared(AddColumn(parent, place, 12));
    ObjectiveList list;
    for (int number = 0; number < LevelStats::kMaxStars; ++number) {
        Image& card = AddBox(column, Sized(0, 0), BoxOf(Surface::Card));
        auto& line = card.gameObject->Add<ObjectivesUi>();
        line.completeTick = Sprite{"icons/tick_on"};
        line.incompleteTick = Sprite{"icons/tick_off"};
        line.tickHolder = AddPicture(card, Left(18, 0, 56, 56), line.incompleteTick.key);
        line.objText = AddLabel(card, Fill(92, 0, 340, 0), "", kStrong.Left());
        // The card with index 0 gets one star, the next two and the third three. They are laid out
        // from 210 leftwards in steps of 42, so three reach 336 from the right edge, just inside
        // the 340 that the text leaves free. A fourth would run into the text.
        for (int star = 0; star <= number; ++star) {
            AddPicture(card, Right(210 + kStarSize * static_cast<float>(star), 0, kStarSize, kStarSize),
                       "icons/star_on");
        }
        AddPicture(card, Right(132, 0, 50, 50), "icons/coin");
        list.rewards.emplace_back(AddLabel(card, Right(12, 0, 110, 60), "", kHeading.Sized(40).Left().Tinted(kYellow)));
        list.objectives.emplace_back(line);
    }
    return list;
}

Scoreline AddScoreline(Node parent, Place place) {
    LayoutGroup& row = Shared(AddRow(parent, place, 16));
    // The elements of a braced list are evaluated from left to right, so the tiles join the row in
    // this order. Ordinary function arguments would not promise that.
    return {AddStat(row, "SCORE"), AddStat(row, "OVERS"), AddStat(row, "TARGET")};
}

Button& AddChoiceCard(Node parent, Place place, const std::string& label, std::string picture) {
    constexpr float kLabelHeight = 96;
    BoxStyle face = BoxOf(Surface::Card);
    face.radius = 32;
    face.borderWidth = 4;
    face.borderColor = kWhite.WithAlpha(0.3F);
    Image& card = Named(label, AddPanel(parent, place));
    card.box = face;
    // The 56 are the 20 above the picture, the 24 below the label strip and 12 between the two. A
    // card 340 high gets a picture of 188. The height must be a fixed one, well above 152, or
    // nothing is left for the picture.
    const float art = place.sizeDelta.y - kLabelHeight - 56;
    // The glow is 40 larger than the picture and starts 20 higher, so the two share a centre.
    AddPicture(card, Top(0, 0, art + 40, art + 40), "fx/glow", Lerp(kBlue, kWhite, 0.35F));
    AddPicture(card, Top(0, 20, art, art), std::move(picture));
    Image& strip = AddBox(card, BottomStrip(24, kLabelHeight, 20), BoxOf(ButtonKind::Main));
    AddLabel(strip, Fill(), label, kHeading.Sized(58).Tinted(kInk));
    return MakeButton(card);
}

BowlerCards AddBowlerCards(Node parent, float y, Vector2 size, float spacing) {
    // Half a card and half the gap: the distance of either centre from the middle.
    const float x = (size.x + spacing) / 2;
    return {AddChoiceCard(parent, Center(-x, y, size.x, size.y), "FAST", "icons/fast"),
            AddChoiceCard(parent, Center(x, y, size.x, size.y), "SPIN", "icons/spin")};
}

// The ring and the figure are run by two components that do not know each other. They agree
// because the ring takes its duration from `CountdownTImer::kSeconds` and both sit on the same
// object, so they are enabled together.
GameObject& AddCountdown(Node step, float y) {
    GameObject& clock = AddNode(step, "Countdown", Center(0, y, 160, 160));
    clock.Add<DrainingRing>(AddRingTimer(clock, Fill()));
    clock.Add<CountdownTImer>().timerText = AddLabel(clock, Fill(), "", kTitle);
    return clock;
}

}  // namespace brix::ui
