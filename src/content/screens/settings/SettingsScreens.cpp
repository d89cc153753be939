/*
 * Builds the settings popup and the statistics popup, and registers a builder for each. Settings
 * has a career and a dashboard layout, which share the audio switches and the feedback button; the
 * mode at the time of building picks one. The layout helpers bind clicks to SettingsUi and store
 * the widgets it needs in its fields, so that component is added before any of them runs.
 * Statistics is laid out from the list of figures that PlayerStatsVisual declares.
 */
#include "content/screens/settings/SettingsScreens.h"

#include "content/screens/ScreenCatalogue.h"
#include "content/screens/economy/TopBars.h"
#include "content/theme/Kit.h"
#include "game/frame/audio/HalvAudioController.h"
#include "game/frame/startup/ProjectSetting.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/meta/dashboard/CustomToggle.h"
#include "game/meta/dashboard/PlayerStatsVisual.h"
#include "game/meta/dashboard/SettingsUi.h"

namespace brix {
namespace {

using namespace ui;

constexpr float kRowHeight = 124;
// One card plus a gap of 16, so that the second switch starts 140 below the first.
constexpr float kRowStep = kRowHeight + 16;

// Hands back the toggle so that the caller can attach its own listener; the icon and the saved
// state are left to CustomToggle.
Toggle& AddAudioSwitch(Node parent, float gap, const std::string& label, const std::string& icon, const char* key) {
    Image& card = AddBox(parent, TopStrip(gap, kRowHeight), BoxOf(Surface::Card));
    AddLabel(card, Fill(124, 0, 200, 0), label, kHeading.Left());
    Toggle& toggle = AddSwitch(card, label, Right(30, 0, 150, 76));

    auto& look = toggle.gameObject->Add<CustomToggle>();
    look.checkMarkImage = AddPicture(card, Left(34, 0, 64, 64), icon);
    look.onSprite = Sprite{icon};
    // The name is derived, so each icon passed in needs a twin: "icons/sound" goes with
    // "icons/sound_off".
    look.offSprite = Sprite{icon + "_off"};
    look.savingToPlayerPrefs = true;
    // The key comes from HalvAudioController, so the switch is saved under the name that the audio
    // code declares.
    look.playerPrefString = key;
    return toggle;
}

void AddAudioSwitches(Node parent, float gap, SettingsUi& settings) {
    AddAudioSwitch(parent, gap, "Sound", "icons/sound", HalvAudioController::kSoundStatusKey)
        .onValueChanged.Add(&settings, &SettingsUi::OnToggleSound);
    AddAudioSwitch(parent, gap + kRowStep, "Music", "icons/music", HalvAudioController::kMusicStatusKey)
        .onValueChanged.Add(&settings, &SettingsUi::OnToggleMusic);
}

void AddFeedbackButton(Node parent, Place place, SettingsUi& settings) {
    AddButton(parent, place, "Send feedback", ButtonKind::Secondary, "icons/mail")
        .onClick.Add(&settings, &SettingsUi::OnClickFeedback);
}

void AddAccountCard(Node parent, Place place, SettingsUi& settings) {
    Image& card = AddBox(parent, place, BoxOf(Surface::Well));
    AddPicture(card, Left(24, 0, 130, 130), "avatars/player_0");
    settings.playerName = Named("PlayerName", AddLabel(card, Fill(180, 24, 20, 86), "", kHeading.Left().Verbatim()));
    AddLabel(card, BottomLeft(180, 30, 140, 46), "Player ID", kCaption.Left());
    settings.playerId = Named("PlayerId", AddLabel(card, BottomLeft(320, 30, 300, 46), "", kStrong.Left()));
}

void AddOwnCode(Node parent, Place place, SettingsUi& settings) {
    Image& card = AddBox(parent, place, BoxOf(Surface::Card));
    AddLabel(card, TopStrip(18, 50, 30), "Your referral code", kCaption.Sized(32).Left());
    // The right inset of 290 leaves room for the button: its margin of 26, its width of 244 and a
    // gap of 20. In a card of 220 the well is 220 - 80 - 30 = 110 high, the same as the button.
    Image& well = AddBox(card, Fill(26, 80, 290, 30), BoxOf(Surface::Well));
    settings.userRefferalCode =
        Named("OwnCode", AddLabel(well, Fill(12), "", kStrong.Sized(50).Tinted(kYellow).Verbatim()));
    AddButton(card, BottomRight(26, 30, 244, 110), "Share", ButtonKind::Secondary, "icons/share")
        .onClick.Add(&settings, &SettingsUi::OnShareReferralCode);
}

void AddFriendsCode(Node parent, Place place, SettingsUi& settings) {
    Image& card = AddBox(parent, place, BoxOf(Surface::Card));
    // The whole card and not just the input, so that title, field and button can be switched
    // together.
    settings.referralObj = card.gameObject;
    AddLabel(card, TopStrip(18, 50, 30), "Did a friend invite you?", kCaption.Sized(32).Left());
    settings.referralText = AddInput(card, "FriendsCode", Fill(26, 80, 290, 30), "Enter their code");
    AddButton(card, BottomRight(26, 30, 244, 110), "Verify").onClick.Add(&settings, &SettingsUi::VerifyReferralCode);
}

void AddShortcuts(Node parent, Place place, SettingsUi& settings) {
    LayoutGroup& row = AddRow(parent, place);
    // Takes the handler as a pointer to member, so one helper serves all three buttons, and
    // returns the object because that is what the fields of SettingsUi hold.
    const auto add = [&](const char* label, void (SettingsUi::*onClick)()) {
        Button& button = AddButton(row, Sized(320, 110), label, ButtonKind::Quiet);
        button.onClick.Add(&settings, onClick);
        return button.gameObject;
    };
    settings.statsbutton = add("Statistics", &SettingsUi::StatsClicked);
    settings.leaderboardTop10 = add("Top 10", &SettingsUi::OnLeaderboardTop10Click);
    settings.QAquestButton = add("Quest test", &SettingsUi::QuestTestClicked);
}

// Sets none of the account, referral or shortcut fields of SettingsUi. Code there that uses them
// has to allow for their being empty in this layout.
void LayOutCareerSettings(GameObject& body, SettingsUi& settings) {
    AddAudioSwitches(body, 10, settings);
    AddFeedbackButton(body, BottomStrip(60, 120), settings);
    AddLabel(body, BottomStrip(-6, 40), "Version " + ProjectSetting::Version, kCaption);
}

void LayOutDashboardSettings(GameObject& body, SettingsUi& settings) {
    constexpr float kColumnWidth = 700;
    constexpr float kCodeHeight = 220;
    GameObject& left = AddNode(body, "Account", LeftStrip(0, kColumnWidth));
    AddAccountCard(left, TopStrip(10, 176), settings);
    // The account card ends at 10 + 176 = 186; 16 more gives 202.
    AddAudioSwitches(left, 202, settings);
    AddFeedbackButton(left, BottomStrip(4, 120), settings);

    GameObject& right = AddNode(body, "Friends", RightStrip(0, kColumnWidth));
    AddOwnCode(right, TopStrip(10, kCodeHeight), settings);
    // Follows the card above with the same gap of 16: 10 + 220 + 16 = 246.
    AddFriendsCode(right, TopStrip(26 + kCodeHeight, kCodeHeight), settings);
    AddButton(right, BottomStrip(4, 120), "Sign out", ButtonKind::Quiet, "icons/sign_out")
        .onClick.Add(&settings, &SettingsUi::OnClickSignOut);
    // Lies outside the body: the strip begins 170 below its lower edge and is 110 high, which
    // leaves 60 between them.
    AddShortcuts(body, BottomStrip(-170, 110), settings);
}

void BuildSettings(GameObject& root) {
    auto& settings = root.Add<SettingsUi>();
    MakeCanvas(root, kMenuPopupOrder);
    // Read once, while the screen is built. A popup that is already up keeps its layout if the
    // mode changes.
    const bool isCareer = GlobalVariables::GetIsSinglePlayer();
    // The size belongs to the layout chosen below, so a change to one layout may call for a change
    // here.
    const Popup popup = AddPopup(root, "Settings", isCareer ? Vector2{860, 620} : Vector2{1540, 760});
    popup.close->onClick.Add(&settings, &SettingsUi::CloseSettings);
    (isCareer ? LayOutCareerSettings : LayOutDashboardSettings)(popup.body, settings);
}

void BuildStatistics(GameObject& root) {
    // The division drops a remainder, so the number of figures must be even for all of them to get
    // a row: 13 would give two columns of 6.
    constexpr std::size_t kRowsPerColumn = PlayerStatsVisual::kFigures.size() / 2;
    constexpr float kColumnWidth = 730;
    constexpr float kCell = 170;
    auto& stats = root.Add<PlayerStatsVisual>();
    MakeCanvas(root, kMenuPopupOrder);
    const Popup popup = AddPopup(root, "Statistics", {1600, 780});
    popup.close->onClick.Add(&stats, &PlayerStatsVisual::CloseThis);

    // Runs on through both columns without a reset, so the left one takes the first half of the
    // list. With 12 figures the left shows 0 to 5 and the right 6 to 11.
    std::size_t figure = 0;
    for (const Place side : {LeftStrip(0, kColumnWidth), RightStrip(0, kColumnWidth)}) {
        GameObject& column = AddNode(popup.body, "Figures", side);
        AddLabel(column, TopRight(kCell, 0, kCell, 50), "Career", kCaption);
        AddLabel(column, TopRight(0, 0, kCell, 50), "Season", kCaption);
        for (std::size_t row = 0; row < kRowsPerColumn; ++row, ++figure) {
            // Starts 6 below the headings, which are 50 high. A step of 100 with cards of 88
            // leaves 12 between rows; row 2 begins at 256.
            Image& card = AddBox(column, TopStrip(56 + 100 * static_cast<float>(row), 88), BoxOf(Surface::Card));
            // Two cells of 170 are kept free on the right for the values.
            AddLabel(card, Fill(28, 0, 2 * kCell, 0), PlayerStatsVisual::kFigures[figure].name, kStrong.Left());
            // Career first, then season, matching the headings: the strip set in by one cell lies
            // under "Career", the one at the edge under "Season".
            stats.rows[figure] = {AddLabel(card, RightStrip(kCell, kCell), "", kHeading.Verbatim()),
                                  AddLabel(card, RightStrip(0, kCell), "", kHeading.Tinted(kYellow).Verbatim())};
        }
    }
}

}  // namespace

void RegisterSettingsScreens() {
    RegisterScreen(Screen::Settings, &BuildSettings);
    RegisterScreen(Screen::PlayerStatsVisual, &BuildStatistics);
}

}  // namespace brix
