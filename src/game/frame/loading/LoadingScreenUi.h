#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace brix {

class Text;
class TransitionScreenPreMatch;

enum class LoadingBacgroundType { InitAuthLoading, GenericLoadingScreen, GoToSagaMapScreen };

enum class LoadingTextType {
    PreparingSignin,
    SigninSuccess,
    VerifyingAccountExist,
    CreatingAccount,
    FetchingUserInfomation,
    PreparingToLoadDashboard,
    Done,
    ValidatingServerStatus,
    ServerIsInMaintaience,
    ConnectingToServer,
    LoadingCareerMap,
    None,
};

/// The full-screen cover shown during sign-in, between scenes, and while a two-player match is prepared.
class LoadingScreenUi : public Component {
public:
    static inline Ref<LoadingScreenUi> Instance;

    /// Shows the screen with the background of `CurrentLoadingBacgroundType`.
    void ShowloadingBackground();
    void ShowgenericLoadingScreen();
    /// Covers the unloading of that scene, if it is one that needs covering.
    void ShowLoadingScreen(std::string_view sceneName);
    void EnableLoadingScreen();
    /// Also puts the pre-match overlay back, whatever it was doing.
    void DisableLoadingScreen();

    /// The holder carries the progress bar, which starts afresh each time it appears.
    void EnableLoadingTextHolder();
    void ShowInitLoadingScreenForMultiplayerDashboard() { EnableLoadingTextHolder(); }
    /// Clears the status line, whatever the type.
    void OnUpdateText(LoadingTextType loadingTextType);
    void SetLoadingBackgroundMode(LoadingBacgroundType type) { CurrentLoadingBacgroundType = type; }
    void EnableOnboardingScreen() { ShowOnboardingBackground(true); }
    void DisableOnboardingScreen() { ShowOnboardingBackground(false); }

    void ShowPrematchTranstionScreen();
    /// Whether the pre-match overlay has covered the screen.
    bool GetistransitionScreenReady() const;
    void ResetTransitionScreen();

    Ref<GameObject> loadingTextHolder;
    Ref<Text> loadingText;
    /// Both in the holder. Nothing reports progress during a plain scene change, so the spinner stands in for the bar.
    Ref<GameObject> progressMeter;
    Ref<GameObject> spinner;
    std::vector<Ref<GameObject>> loadingBgs;  ///< Indexed by `LoadingBacgroundType`.
    Ref<GameObject> OnboardingBg;
    Ref<GameObject> authBg;
    Ref<TransitionScreenPreMatch> transtionScreen;
    LoadingBacgroundType CurrentLoadingBacgroundType = LoadingBacgroundType::InitAuthLoading;

private:
    void OnCreate() override;
    void ShowOnboardingBackground(bool onboarding);
    void ShowProgress(bool isMeasured);
};

}  // namespace brix
