/*
 * Covers three small interface helpers: loading tips, a sprite animation and a screen fade. The
 * components are made bare, given their references by hand and then run for some frames, after
 * which text, sprite, scale or opacity is compared.
 */
#include "FrameTest.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/backend/model/HalvServerDataCache.h"
#include "game/frame/loading/ScreenTransition.h"
#include "game/frame/loading/TipsUI.h"
#include "game/frame/screens/UISpritesAnimation.h"
#include "game/frame/state/HalvaneConfig.h"

namespace brix {
namespace {

using InterfaceHelpersTest = FrameTest;

TEST_F(InterfaceHelpersTest, MatchmakingShowsTheRulesUntilThreeMatchesAfterTheTutorial) {
    auto& player = Make<HalvServerDataCache>();
    GameObject& view = GameObject::Create("Tips");
    // Keeps the component from being enabled before its references are set; the loop then enables
    // it afresh for each case.
    view.SetActive(false);
    auto& tips = view.Add<TipsUI>();
    tips.loadingType = TipsUI::LoadingType::MATCHMAKING;
    tips.tipsHeader = Make<Text>();
    tips.tipsDescription = Make<Text>();

    // The count of matches is text. The rules show below "3", for text that is no number, and
    // whatever the count while the tutorial is not done.
    const std::tuple<bool, const char*, bool> cases[] = {
        {false, "9", true}, {true, "2", true}, {true, "many", true}, {true, "3", false}};
    for (const auto& [isTutorialDone, matches, showsRules] : cases) {
        HalvaneConfig::SKIP_MVP_ONBOARDING = isTutorialDone;
        player.GetResponsePlayerStats().matches_Completed = matches;
        view.SetActive(true);
        Run(0.6);
        EXPECT_NE(tips.tipsDescription->text, "");
        EXPECT_EQ(tips.tipsDescription->text.starts_with("MATCH RULES"), showsRules) << matches;
        EXPECT_EQ(tips.tipsDescription->color.a, 1);
        view.SetActive(false);
    }
}

TEST_F(InterfaceHelpersTest, TheSecondHalfOfASpinIsMirrored) {
    auto& image = Make<Image>();
    auto& spin = Make<UISpritesAnimation>();
    spin.animObj = image;
    spin.duration = 0.01F;
    for (int i = 0; i < 18; ++i) spin.sprites.push_back({std::to_string(i)});
    // The frames add up: after n of them the sprite is (n - 1) mod 18, and numbers 9 to 17 are
    // mirrored. After 9 + 1 + 9 = 19 frames it is back at 0, unmirrored, and after 22 it is 3.
    for (const auto& [frames, sprite, scale] : {std::tuple{9, "8", 1}, {1, "9", -1}, {9, "0", 1}, {3, "3", 1}}) {
        Step(frames);
        EXPECT_EQ(image.sprite.key, sprite);
        EXPECT_EQ(image.gameObject->LocalScale().x, scale);
    }
    spin.OnCompleteAnimation();
    // Had the spin simply gone on, the sprite would now be 5 instead of 0.
    Step(2);
    EXPECT_EQ(image.sprite.key, "0");
}

TEST_F(InterfaceHelpersTest, ScreensAreSwappedWhileTheFadeCoversThem) {
    auto& group = Make<CanvasGroup>();
    auto& fade = group.gameObject->Add<ScreenTransition>();
    fade.Init();
    std::vector<float> opacities;
    // Notes the opacity at the moment of the call, so both swaps are shown to happen while the
    // group is practically opaque.
    const Action<bool> record = Unowned([&] { opacities.push_back(group.alpha); });
    fade.SwapScreens(true, record, true, record, false);
    Run(1);
    EXPECT_THAT(opacities, ElementsAre(testing::Gt(0.99F), testing::Gt(0.99F)));
    EXPECT_EQ(group.alpha, 0);
}

}  // namespace
}  // namespace brix
