/*
 * Makes each account prompt from its slot's template under this object. A filled slot means that
 * the prompt shows, so asking again changes nothing until the prompt is removed.
 */
#include "game/meta/account/MultiplayerAccountHandlerUI.h"

#include "engine/scene/GameObject.h"
#include "game/meta/account/ServerMaintenence.h"

namespace brix {

bool MultiplayerAccountHandlerUI::IsAnyPopupEnabled() const {
    // Network error, sign-out and terms prompts are left out and do not count here.
    return _signInPopUpUI.prompt || _refferalPopUpUi.prompt || IsMaintainenceEnable() || IsForceUpdateEnable();
}

void MultiplayerAccountHandlerUI::ShowLoginPrompt() {
    Show(_signInPopUpUI);
    ChangeActiveStatus(true);
}

void MultiplayerAccountHandlerUI::ShowRefferalPrompt() {
    Show(_refferalPopUpUi);
    ChangeActiveStatus(true);
}

void MultiplayerAccountHandlerUI::ShowAppMaintenencePopUp(const MaintienceStatusServerInfo& info) {
    if (IsMaintainenceEnable()) return;
    Show(_serverMaintenence);
    _serverMaintenence.prompt->Get<ServerMaintenence>()->ShowTIme(info);
}

void MultiplayerAccountHandlerUI::ChangeActiveStatus(bool status) {
    gameObject->SetActive(status);
}

void MultiplayerAccountHandlerUI::Show(Slot& slot) {
    if (!slot.prompt) slot.prompt = Instantiate(slot.recipe, gameObject.Get());
}

void MultiplayerAccountHandlerUI::Remove(Slot& slot) {
    if (slot.prompt) slot.prompt->Destroy();
    // Emptied so that the next Show makes a new copy instead of taking the destroyed one for a
    // live prompt.
    slot.prompt = nullptr;
}

}  // namespace brix
