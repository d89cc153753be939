#include "content/screens/debug/DebugPanel.h"

#include "content/theme/Controls.h"
#include "game/frame/debug/DebugOptions.h"
#include "game/frame/startup/ProjectSetting.h"

namespace brix {
namespace {

using namespace ui;

constexpr int kAboveEverything = 20;

constexpr std::pair<const char*, void (DebugOptions::*)()> kActions[] = {
    {"Gain energy", &DebugOptions::GainEnergy},
    {"Lose energy", &DebugOptions::LooseEnergy},
    {"Unlock all levels", &DebugOptions::UnlockAllLevels},
    {"Next delivery", &DebugOptions::TriggerBothReadyDelivery},
    {"Interstitial ad", &DebugOptions::ShowInterstitialAd},
    {"Rewarded ad", &DebugOptions::ShowRewardedAd},
    {"Mute sounds", &DebugOptions::toggleSoundFxMute},
};

}  // namespace

void AddDebugPanel() {
    if (!ProjectSetting::enableDebugDefine) return;
    GameObject& root = GameObject::Create("DebugOptions");
    MakeCanvas(root, kAboveEverything);
    auto& options = root.Add<DebugOptions>();

    Image& panel = Hidden(AddPanel(root, Sized(1320, 660)));
    options.debugOptionsPanel = panel.gameObject;
    AddLabel(panel, TopStrip(30, 80), "Debug options", kTitle);
    AddLabel(panel, BottomStrip(24, 50), "D close    S save    1 coins    2 game over    3 energy    Backspace delete",
             kCaption);

    LayoutGroup& grid = AddGrid(panel, Fill(40, 120, 40, 84), 3, 24);
    const auto addButton = [&grid](const char* label, ButtonKind kind, Action<> action) {
        AddButton(grid, Sized(390, 120), label, kind).onClick.Add(std::move(action));
    };
    for (const auto& [label, action] : kActions) addButton(label, ButtonKind::Secondary, {&options, action});
    addButton("Random outcome", ButtonKind::Secondary,
              {&options, [&options] { options.StartRoutine(options.GenerateRandomOutcome()); }});
    addButton("Delete progress", ButtonKind::Danger, {&options, &DebugOptions::DeleteProgress});
}

}  // namespace brix
