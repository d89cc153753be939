/*
 * Chooses which parts of the loading screen are visible: a background, a measured meter or a
 * spinner, a text holder and the pre-match transition. The screen shows itself on creation, with
 * the meter, and DisableLoadingScreen hides it again. Most of the methods only switch objects on
 * or off, so the order of calls decides what is left showing.
 */
#include "game/frame/loading/LoadingScreenUi.h"

#include "engine/ui/Text.h"
#include "game/frame/loading/TransitionScreenPreMatch.h"
#include "game/frame/scenes/SceneNames.h"
#include "game/frame/state/GlobalVariables.h"

namespace brix {

void LoadingScreenUi::OnCreate() {
    transtionScreen->gameObject->SetActive(false);
    OnboardingBg->SetActive(false);
    Instance = this;
    ShowloadingBackground();
    OnUpdateText(LoadingTextType::None);
}

void LoadingScreenUi::ShowloadingBackground() {
    for (std::size_t i = 0; i < loadingBgs.size(); ++i) {
        // The type's number is the index of its background, so the order of the list has to match
        // the enumeration.
        loadingBgs[i]->SetActive(i == static_cast<std::size_t>(CurrentLoadingBacgroundType));
    }
    ShowProgress(true);
    EnableLoadingScreen();
}

void LoadingScreenUi::ShowProgress(bool isMeasured) {
    progressMeter->SetActive(isMeasured);
    spinner->SetActive(!isMeasured);
}

void LoadingScreenUi::ShowgenericLoadingScreen() {
    CurrentLoadingBacgroundType = LoadingBacgroundType::GenericLoadingScreen;
    OnUpdateText(LoadingTextType::None);
    EnableLoadingTextHolder();
    ShowloadingBackground();
    // Has to come after ShowloadingBackground, which turns the meter on and the spinner off.
    ShowProgress(false);
}

void LoadingScreenUi::ShowLoadingScreen(std::string_view sceneName) {
    const bool isSinglePlayer = sceneName == kCricketSimScene || sceneName == kOnboardingScene;
    const bool needsCover =
        isSinglePlayer ? !GlobalVariables::IsPlayerComingFromFirstTimeOnboarding : sceneName == kMultiplayerMatchScene;
    // A multiplayer match is always covered, the two single-player scenes only if the player
    // doesn't come from the first onboarding; for other scenes the screen is left as it is.
    if (needsCover) ShowgenericLoadingScreen();
}

void LoadingScreenUi::EnableLoadingScreen() {
    gameObject->SetActive(true);
}

void LoadingScreenUi::DisableLoadingScreen() {
    transtionScreen->Abort();
    gameObject->SetActive(false);
    loadingTextHolder->SetActive(false);
}

void LoadingScreenUi::EnableLoadingTextHolder() {
    loadingTextHolder->SetActive(true);
}

void LoadingScreenUi::OnUpdateText(LoadingTextType /*loadingTextType*/) {
    loadingText->text.clear();
}

void LoadingScreenUi::ShowOnboardingBackground(bool onboarding) {
    authBg->SetActive(!onboarding);
    OnboardingBg->SetActive(onboarding);
}

void LoadingScreenUi::ShowPrematchTranstionScreen() {
    // ShowloadingBackground may have left one of them up, which would show together with the
    // transition.
    for (const auto background : loadingBgs) background->SetActive(false);
    EnableLoadingScreen();
    transtionScreen->StartTransitionScreen();
}

bool LoadingScreenUi::GetistransitionScreenReady() const {
    return transtionScreen->isFirstScreenClose;
}

// Clears the flag behind GetistransitionScreenReady, so that a past transition isn't taken for a
// new one.
void LoadingScreenUi::ResetTransitionScreen() {
    transtionScreen->isFirstScreenClose = false;
}

}  // namespace brix
