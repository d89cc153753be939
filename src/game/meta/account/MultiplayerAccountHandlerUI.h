#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace brix {

struct MaintienceStatusServerInfo;

/// Holds the account prompts, at most one of each kind.
class MultiplayerAccountHandlerUI : public Component {
public:
    /// One kind of prompt: its template, and its copy while it shows.
    struct Slot {
        Template recipe;
        Ref<GameObject> prompt;
    };

    Slot _signInPopUpUI;
    Slot _refferalPopUpUi;
    Slot _networkErrorPopUp;
    Slot _signOutConfirmPopUp;
    Slot _serverMaintenence;
    Slot _forceUpdate;
    Slot _termsAndCondition;

    /// Whether a prompt shows that a failed connection must not sweep away.
    bool IsAnyPopupEnabled() const;
    bool IsForceUpdateEnable() const { return static_cast<bool>(_forceUpdate.prompt); }
    bool IsMaintainenceEnable() const { return static_cast<bool>(_serverMaintenence.prompt); }

    void ShowLoginPrompt();
    void ShowRefferalPrompt();
    void ShowNetworkErrorPrompt() { Show(_networkErrorPopUp); }
    void ShowSignOutConfirmPrompt() { Show(_signOutConfirmPopUp); }
    void ShowAppUpdatePopUp() { Show(_forceUpdate); }
    void ShowTermsAndConditionPrompt() { Show(_termsAndCondition); }
    /// A prompt that shows already keeps its time.
    void ShowAppMaintenencePopUp(const MaintienceStatusServerInfo& info);

    void DestroyGoogleLoginPrompt() { Remove(_signInPopUpUI); }
    void DestroyPefferalPopupPrompt() { Remove(_refferalPopUpUi); }
    void DestroyNoNetworkPrompt() { Remove(_networkErrorPopUp); }
    void DestroySignOutPrompt() { Remove(_signOutConfirmPopUp); }
    void DestroyTermsAndConditionPrompt() { Remove(_termsAndCondition); }
    void DestroyAppMaintenencePopUp() { Remove(_serverMaintenence); }

    void ChangeActiveStatus(bool status);
    void Disable() { ChangeActiveStatus(false); }

private:
    void Show(Slot& slot);
    static void Remove(Slot& slot);
};

}  // namespace brix
