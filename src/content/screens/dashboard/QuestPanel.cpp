// The dashboard's quest panel.

#include "content/screens/dashboard/DashboardScreens.h"
#include "content/theme/Kit.h"
#include "game/meta/quests/CountdownQuest.h"
#include "game/meta/quests/QuestHandler.h"
#include "game/meta/quests/QuestItem_NewAsset.h"

namespace brix::ui {
namespace {

constexpr Vector2 kItemSize{578, 140};
constexpr float kItemSpacing = 10;
constexpr float kListTop = 96;
// There is one gap fewer than there are items, hence the final subtraction: three quests would
// give 3 * (140 + 10) - 10 = 440.
constexpr float kListHeight = QuestDataContainer::kDailyQuestCount * (kItemSize.y + kItemSpacing) - kItemSpacing;
constexpr float kTextLeft = 20;
// Text ends at 20 + 430 = 450, and the reward box begins at 578 - 12 - 104 = 462, so 12 units stay
// free between them. Change these numbers together.
constexpr float kTextWidth = 430;
constexpr Place kRewardPlace = Right(12, 0, 104, 116);

void AddProgress(QuestItem_NewAsset& item, Image& card) {
    Slider& bar = AddProgressBar(card, BottomLeft(kTextLeft - 2, 9, kTextWidth, 20), kGreen);
    // The sparkle is a sibling of the fill, not its child. It starts hidden, and the slider gets
    // it as its handle.
    bar.handle = Hidden(AddPicture(*bar.fill->gameObject->Parent(), Sized(52, 52), "fx/sparkle")).GetRect();
    item.progressBar = bar;
    // The label belongs to the bar but is lifted 82 units above the bar's bottom, which puts it
    // level with the title at the card's right-hand text edge.
    item.progressText = AddLabel(bar, BottomRight(0, 82, 110, 38), "", kStrong.Sized(28).Right().Tinted(kGreen));
}

/// Lies behind the reward, whose own background turns clear.
GameObject& AddCollectLook(Image& card) {
    // One hidden parent holds the glow and the pill, so the item switches the whole look through
    // its shinyEffect field.
    GameObject& look = Hidden(AddNode(card, "Collectable"));
    AddPicture(look, Right(-36, 0, 200, 200), "fx/glow", kYellow.WithAlpha(0.7F));
    // Starts at 20 + 430 - 140 = 310, ten units past the title's end at 300. It lies on the spot
    // of the progress text and covers it, being added later.
    Image& pill = AddBox(look, BottomLeft(kTextLeft + kTextWidth - 140, 88, 140, 40), PillBox(kYellow));
    AddLabel(pill, Fill(), "Collect", kStrong.Sized(28).Tinted(kInk));
    Pulse(pill, 0.08F);
    return look;
}

// The card is background and button in one, and the item keeps a box look for each of its three
// states. The card is built with the normal look, so it is right before any quest data arrives.
QuestItem_NewAsset& AddQuestItem(Node parent, Place place, std::string name) {
    Image& card = Named(std::move(name), AddPanel(parent, place, Surface::Card));
    auto& item = card.gameObject->Add<QuestItem_NewAsset>();
    item.collectButtonImage = card;
    item.normalBackgroundSprite = BoxOf(Surface::Card);
    item.collectableItemSprite = BoxOf(Surface::Highlight);
    item.collectedBackgroundSprite = BoxOf(Surface::Success);
    item.collectButton = MakeButton(card);
    // A white tint leaves the colours as they are, so a card that can't be pressed doesn't look
    // greyed out.
    item.collectButton->disabledTint = kWhite;
    item.collectButton->onClick.Add(&item, &QuestItem_NewAsset::OnCollectButtonClicked);

    TextLook objective = kBody.Sized(26).Left();
    // Two lines take 2 * 26 * 1.15 = 59.8 units, which just fits the label's height of 62.
    objective.style.lineHeight = 1.15F;
    item.questTitle = AddLabel(card, TopLeft(kTextLeft, 12, 280, 38), "", kHeading.Sized(34).Left());
    item.questObjectiveText = AddLabel(card, TopLeft(kTextLeft, 49, kTextWidth, 62), "", objective);
    AddProgress(item, card);

    // Must come before the reward box, or the glow would be drawn over the trophies.
    item.shinyEffect = AddCollectLook(card);
    Image& reward = AddBox(card, kRewardPlace, BoxOf(Surface::Well));
    AddPicture(reward, Top(0, 8, 62, 62), "icons/trophy");
    item.totalTrophies = AddLabel(reward, BottomStrip(4, 42), "", kHud.Sized(36).Tinted(kYellow));
    item.trophyBackground = reward;
    // Its centre is 24 + 40 = 64 units from the right edge, the same as the reward box's 12 + 52,
    // so the tick sits exactly over the reward.
    item.tickImage = Hidden(AddPicture(card, Right(24, 0, 80, 80), "icons/tick_on"));
    return item;
}

// Serves the daily and the weekly clock alike. The text is inset by the icon's 28 units and
// doesn't wrap.
CountdownQuest& AddCountdown(Node parent, Place place) {
    GameObject& clock = AddNode(parent, "TimeLeft", place);
    AddPicture(clock, Left(0, 0, 28, 28), "icons/clock", kMuted);
    auto& countdown = clock.Add<CountdownQuest>();
    countdown.timerText = AddLabel(clock, Fill(28, 0, 0, 0), "", kCaption.Sized(26).Wrapped(false).Left());
    return countdown;
}

void AddStreak(QuestHandler& handler, Image& panel) {
    Image& chip = Named("Streak", AddPanel(panel, TopRight(16, 16, 246, 66), Surface::Well));
    MakeButton(chip).onClick.Add(&handler, &QuestHandler::ToolTipOpenClick);
    AddLabel(chip, Left(18, 0, 100, 50), "Streak", kStrong.Sized(28).Left());
    handler.streakText = AddLabel(chip, Left(116, 0, 70, 56), "", kHeading.Sized(44).Tinted(kYellow));
    AddPicture(chip, Right(14, 0, 40, 40), "icons/info", kMuted);

    // Begins ten units below the chip, which ends at 16 + 66 = 82. The tip is a button as well, so
    // a tap on it closes it again.
    Image& tip = Hidden(Named("ToolTip", AddPanel(panel, TopRight(16, 92, 520, 170), Surface::Paper)));
    AddLabel(tip, Fill(24, 12, 24, 12),
             "Play a match every day to grow your streak. It multiplies the trophies of your daily quests.",
             kBody.Sized(28).Tinted(kInk));
    MakeButton(tip).onClick.Add(&handler, &QuestHandler::ToolTipCloseClick);
    PopIn(tip);
    handler.toolTipPanel = tip.gameObject;
}

}  // namespace

GameObject& AddQuestPanel(Node parent, Place place) {
    Image& panel = Named("QuestPanel", AddPanel(parent, place));
    auto& handler = panel.gameObject->Add<QuestHandler>();
    AddPicture(panel, TopLeft(16, 14, 72, 72), "icons/quest");
    AddLabel(panel, TopLeft(98, 12, 240, 44), "Daily Quests", kHeading.Sized(40).Left());
    handler.DailyTimeLeft = AddCountdown(panel, TopLeft(98, 54, 240, 34));

    // With a list of 440 this is 96 + 440 + 10 = 546. The title below it is 46 high and the weekly
    // item is anchored to the bottom edge, so such a panel needs at least 546 + 46 + 140 + 18 =
    // 750 units of height to avoid an overlap.
    constexpr float kWeeklyTop = kListTop + kListHeight + 10;
    AddLabel(panel, TopLeft(24, kWeeklyTop, 300, 46), "Weekly Quest", kHeading.Sized(34).Left());
    handler.WeeklyTimeLeft = AddCountdown(panel, TopRight(8, kWeeklyTop + 6, 216, 34));
    handler.weeklyQuestItem = AddQuestItem(panel, Bottom(0, 18, kItemSize.x, kItemSize.y), "WeeklyQuest");

    LayoutGroup& list = AddColumn(panel, Top(0, kListTop, kItemSize.x, kListHeight), kItemSpacing);
    list.alignment.y = 1;
    handler.scrollViewRectTransform = list.GetRect();
    // Names count from 1 while slots count from 0. The list's height is worked out from
    // kDailyQuestCount, so the length of questItems has to agree with it.
    for (int slot = 0; slot < std::ssize(handler.questItems); ++slot) {
        handler.questItems[slot] =
            AddQuestItem(list, Sized(kItemSize.x, kItemSize.y), "Quest" + std::to_string(slot + 1));
    }
    // Comes last so that the open tip lies over the quest list.
    AddStreak(handler, panel);
    return *panel.gameObject;
}

}  // namespace brix::ui
