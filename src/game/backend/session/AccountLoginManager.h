#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "game/backend/signin/GoogleSignInManager.h"
#include "game/backend/signin/StartupSignInIinformation.h"

namespace brix {

class MultiplayerAccountHandlerUI;
class Payload;
struct MaintienceStatusServerInfo;

/// Leads the player from the first frame to the career map or the dashboard: server check, sign-in, terms, scene load.
/// Every failure on the way ends on the career map or on a prompt. It runs the same chain again when the career map
/// opens multiplayer.
class AccountLoginManager : public Component {
public:
    static inline Ref<AccountLoginManager> Instance;

    Template loginUITemplate;
    StartupSignInIinformation startupSignInIinformation;
    bool IsThirdPartyInitialized = false;

    // The start-up.
    void InitOnRestartApp();
    void OnMultiplayerButtonClick();
    void OnRetryClickOnSagaMap() { OnMultiplayerButtonClick(); }
    /// For the career map, once it has loaded: offers a player who has just signed out to sign in again.
    void CheckPlayerComingFromSetting();
    void OnGotoDahboard(const std::string& toLoadSceneName, bool ShoulduseLoadingCallback);
    void OnTermsAndConditionAcepted();
    void OnUnbleToConnectServer();
    /// Closes the gateway connection half a second from now.
    Task StopServer();
    static void ActivateLoadingScreen();
    static std::string GetDeviceId();

    // Signing in and out (AccountLoginManagerSignIn.cpp).
    /// Starts the sign-in, once the server check has passed.
    void Init();
    void OnGoogleSignin();
    void OnSkipSignin();
    void AuthSuccess();
    void OnSignOut();
    /// Reads the stored record afresh.
    bool IsPlayerSignedIn();
    bool IsPlayerSignedInToAccount() const { return startupSignInIinformation.IsSignedIn(); }

    // The prompts (AccountLoginManagerPrompts.cpp).
    MultiplayerAccountHandlerUI& GetLoginUI();
    void DestroyLoginUI();
    bool IsForeceUpdateEnable() const;
    bool IsMaintainenceEnable() const;
    void InitLoginPrompt();
    void DestroyGoogleLoginPrompt();
    void ShowNetworkErrorPrompt();
    void DestroyNetworkErrorPrompt();
    void ShowTermSAndConditionPrompt();
    void DestroyTermSAndConditionPrompt();
    void ShowAppMaintenencePrompt(const MaintienceStatusServerInfo& info);
    void DestroyAppMaintenencePopUp();
    void ShowForceUpdatePrompt();
    void ShowSignOutConfirmPrompt();
    void DestroySignOutConfirmPrompt();
    void ShowRefferalPrompt();
    void DestroyPefferalPopupPrompt();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { InitOnRestartApp(); }

    void OnApiFetchError();
    void OnLoadToCareenMapScreen(const Payload& useLoadingBar);
    void OnMaintainenceMode(const Payload& info);
    void OnRestartApp();
    void OnThirdpartyInitialized() { IsThirdPartyInitialized = true; }
    void OnLoadingPercentageComplete();

    /// Ends the pass, whatever it was waiting for.
    void GoToCareerMap(bool useLoadingBar);
    void LoadSagamap(bool shouldUSeLoadingCallback);
    Task LoadDashboardWithDelay(std::string toLoadSceneName, bool ShoulduseLoadingCallback);
    void LoadChosenScene();
    void ShowMultiplayerEntryScreen();

    void OnServiceSignIn(GoogleSigninStatus status, GoogleSigninSuccesStatus success);
    void SignInAs(const std::string& playerId, const std::string& mail);
    void SignInProcessDone();
    void OnServiceSignOut(GoogleSigninStatus status, GoogleSigninSuccesStatus success);
    void GoToCareerMapSceneOnSignOut();

    Ref<MultiplayerAccountHandlerUI> multiplayerAccountHandlerUI;
    Ref<GoogleSignInManager> googleSignInManager;
    std::string loadDashboardSceneName;
    bool didGoogleSignInTriggered = false;
    /// The sign-in service also sends notices of its own, which reach the same callback as its answers.
    bool isAwaitingSignInService = false;
    /// A sign-in has been asked of the service and the pass has not ended since. What the service says after a skip
    /// would carry the player from the map onto a loading screen that nothing takes away.
    bool isSigningIn = false;
    /// The loading bar is full and will not say so again.
    bool areTermsPending = false;
};

}  // namespace brix
