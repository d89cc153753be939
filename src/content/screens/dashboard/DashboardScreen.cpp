// The dashboard: quests on the left, the player and Play in the middle, the league on the right.

#include "content/rigs/Jerseys.h"
#include "content/screens/dashboard/DashboardLayout.h"
#include "content/screens/dashboard/DashboardScreens.h"
#include "content/screens/economy/TopBars.h"
#include "content/screens/leagues/MiniLeaderboard.h"
#include "content/theme/Kit.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CameraView.h"
#include "game/backend/model/HalvServerDataCache.h"
#include "game/frame/startup/ProjectSetting.h"
#include "game/meta/dashboard/ButtonHolderUi.h"
#include "game/meta/dashboard/DashboardUi.h"
#include "game/meta/dashboard/Dashboard_Avatar.h"
#include "game/meta/dashboard/MultiplayerDashboardCanvas.h"

namespace brix::ui {
namespace {

/// Shows the player's name and trophies, which change while the dashboard is open.
class ProfileCard final : public Component {
public:
    ProfileCard(Text& name, Text& trophies) : name(name), trophies(trophies) {}

private:
    // Reads the cache each frame instead of waiting for an event, so a change appears without
    // anyone having to notify the card.
    void OnLateUpdate() override {
        name->text = HalvServerDataCache::Insatnce->GetName();
        trophies->text = std::to_string(HalvServerDataCache::Insatnce->GetTrophies());
    }

    Ref<Text> name;
    Ref<Text> trophies;
};

void BuildAvatar(GameObject& root) {
    constexpr float kTurn = -12;
    root.Add<Dashboard_Avatar>();
    const Figure figure = Rigs::AddMenuFigure(&root);
    figure.object->SetLocalEulerAngles({0, kTurn, 0});
    Jerseys::DressMenuFigure(figure, Jerseys::Wearer::Player);
    // Comes last because it goes through the tree as it stands: the figure and whatever dressing
    // adds to it must already be there to get the layer.
    Renderer::SetLayerOfTree(root, kAvatarLayer);
}

// The layers from back to front are the rays, a light glow, a dark glow as the shadow on the
// ground, and the figure. The figure is not a picture but the view of a camera, so
// MultiplayerDashboardCanvas must have its Instance before the dashboard is built.
void AddAvatarStage(GameObject& root) {
    GameObject& stage = AddNode(root, "Avatar", kAvatarPlace);
    AddRays(stage, Center(0, 60, 1100, 1100), kBlue);
    AddPicture(stage, Center(0, 40, 820, 820), "fx/glow", kWhite.WithAlpha(0.45F));
    AddPicture(stage, Bottom(10, 0, 520, 110), "fx/glow", kInk).fit = ImageFit::Stretch;
    AddNode(stage, "Figure").Add<CameraView>().camera = MultiplayerDashboardCanvas::Instance->worldCamera;
}

void AddProfile(DashboardUi& dashboard, GameObject& root) {
    Image& card = Named("Profile", AddPanel(root, TopLeft(30, 20, 470, 110)));
    MakeButton(card).onClick.Add(&dashboard, &DashboardUi::PlayerStatsVisual);
    AddPicture(card, Left(8, 0, 94, 94), "avatars/player_0");
    // Verbatim, because the name is data and could hold characters that a label would otherwise
    // read as colour tags.
    Text& name = AddLabel(card, TopLeft(118, 10, 270, 46), "", kStrong.Left().Verbatim());
    AddPicture(card, BottomLeft(116, 10, 44, 44), "icons/trophy");
    Text& trophies = AddLabel(card, BottomLeft(168, 8, 200, 46), "", kHeading.Sized(40).Left().Tinted(kYellow));
    AddPicture(card, Right(22, 0, 52, 52), "icons/leaderboard", kMuted);
    card.gameObject->Add<ProfileCard>(name, trophies);
}

Button& AddTile(Node row, const std::string& label, std::string icon, ButtonKind kind) {
    Image& tile = Named(label, AddPanel(row, Sized(172, 150)));
    // The panel is just the base here: its look is replaced on the next line by that of the button
    // kind.
    tile.box = BoxOf(kind);
    AddPicture(tile, Top(0, 18, 72, 72), std::move(icon));
    AddLabel(tile, BottomStrip(12, 44, 6), label, kHeading.Sized(34));
    return MakeButton(tile);
}

void AddSideButtons(DashboardUi& dashboard, GameObject& root) {
    // Three tiles of 172 with two gaps of 17 make 516 + 34 = 550, the whole width of
    // kSideButtonsPlace, so a fourth tile would need other sizes.
    LayoutGroup& row = AddRow(root, kSideButtonsPlace, 17);
    auto& holder = row.gameObject->Add<ButtonHolderUi>();
    AddTile(row, "Career", "icons/home", ButtonKind::Secondary).onClick.Add(&dashboard, &DashboardUi::OnSagaMapClicked);
    AddTile(row, "Field", "icons/field", ButtonKind::Secondary)
        .onClick.Add(&holder, &ButtonHolderUi::OnFieldingClicked);
    AddTile(row, "Refer", "icons/share", ButtonKind::Secondary)
        .onClick.Add(&holder, &ButtonHolderUi::OnReferAfriendClicked);
}

Button& AddPlayButton(DashboardUi& dashboard, GameObject& root) {
    GameObject& holder = AddNode(root, "PlayHolder", kPlayPlace);
    // The pulse is on the holder, so the button and its badge swell together while the button's
    // own transform is left alone.
    Pulse(holder, 0.03F);
    Button& play = AddButton(holder, Sized(kPlayPlace.sizeDelta.x, kPlayPlace.sizeDelta.y), "Play", ButtonKind::Main,
                             "icons/play");
    play.onClick.Add(&dashboard, &DashboardUi::StartMatchMaking);
    LabelOf(play).style.size = kPlayLabelSize;
    AddBadge(play, Top(0, -26, 250, 48), "1 v 1 ONLINE");
    return play;
}

}  // namespace

// The component comes first because the profile, the tiles and the play button bind clicks to it.
// Within a canvas, what is added later is drawn over what came before, so the backdrop leads the
// widgets.
void BuildDashboard(GameObject& root) {
    auto& dashboard = root.Add<DashboardUi>();
    dashboard.avatarTemplate = {"DashboardAvatar", &BuildAvatar};
    SetPlace(AddBackdrop(root, "backdrops/stadium"), kBackdropPlace);
    AddAvatarStage(root);
    AddProfile(dashboard, root);
    AddSideButtons(dashboard, root);
    // The argument is evaluated before the call, so the play button already exists, and lies
    // further back, when the leaderboard is built.
    AddMiniLeaderboard(root, kLeaguePlace, AddPlayButton(dashboard, root));
    AddDashboardTopBar(root);
    if (ProjectSetting::enableDebugDefine) {
        AddIconButton(root, "QuestTest", TopLeft(520, 20, 110, 110), "icons/wrench")
            .onClick.Add(&dashboard, &DashboardUi::QAQuestVisual);
    }

    // Level with the top bar, which the blocker has to cover too.
    GameObject& front = AddNode(root, "Front");
    MakeCanvas(front, kTopBarOrder);
    dashboard.TutorialTransparentLayout = Hidden(Named("TutorialBlocker", AddDim(front, 0.6F))).gameObject;
    // Added after the blocker and in the same canvas, so the quests stay in front of it when it is
    // shown.
    AddQuestPanel(front, kQuestsPlace);
}

}  // namespace brix::ui
