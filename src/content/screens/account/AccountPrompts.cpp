/*
 * Holds the recipes for the account prompts and the object that offers them. BuildHolder gives
 * MultiplayerAccountHandlerUI a name and a build function for each prompt, so no prompt is built
 * along with the holder. Each build function puts the prompt's own component on the root, lays out
 * the common popup with AddPrompt, and connects the buttons to methods of that component. What a
 * button does is therefore decided in the component, and only looks and wording are decided here.
 */
#include "content/screens/account/AccountPrompts.h"

#include "content/theme/Kit.h"
#include "game/backend/session/ForceUpdate.h"
#include "game/backend/signin/SigninPopUpUi.h"
#include "game/meta/account/MultiplayerAccountHandlerUI.h"
#include "game/meta/account/NetworkErrorPopup.h"
#include "game/meta/account/ServerMaintenence.h"
#include "game/meta/account/SignOutConfirmPopUp.h"
#include "game/meta/account/TermsAndCondition.h"
#include "game/meta/referral/ReferralCode_Pop_UI.h"

namespace brix {
namespace {

using namespace ui;

constexpr int kPromptOrder = 5;
// Twice the order of the holder's canvas, so that a lost connection shows over another prompt.
constexpr int kNetworkErrorOrder = 10;
constexpr char kPrivacyPolicyUrl[] = "https://brix.example/privacy";

constexpr Place kOnlyButton = Bottom(0, 0, 520, 120);
// Side by side, the two buttons take 20 + 480 + 480 + 20 = 1000 units of the popup's width of
// 1140. Longer captions have little room to grow into.
constexpr Place kFirstButton = BottomLeft(20, 0, 480, 120);
constexpr Place kSecondButton = BottomRight(20, 0, 480, 120);

// Refers to objects that the scene owns. A const Prompt fixes which objects are meant, but they
// can still be changed, as BuildMaintenance does when it moves the message.
struct Prompt {
    GameObject& body;
    Image& emblem;
    Text& message;
};

/// Every prompt has an emblem on the left, a message beside it, and its buttons underneath.
Prompt AddPrompt(GameObject& root, std::string title, std::string message, Color emblemColor) {
    SetPlace(root, Fill());
    // The popup has no close button, so the player can leave only through the buttons that the
    // build function adds. A new prompt needs at least one.
    GameObject& body = AddPopup(root, std::move(title), {1140, 600}, Closable::No).body;
    // The emblem ends at 30 + 240 = 270 from the left and the message starts at 320. The message
    // also stops 174 above the bottom, clear of the buttons, which are 120 high.
    return {body, AddBox(body, TopLeft(30, 36, 240, 240), PillBox(emblemColor)),
            AddLabel(body, Fill(320, 16, 20, 174), std::move(message), kBody.Sized(38).Left())};
}

Prompt AddPrompt(GameObject& root, std::string title, std::string message, Color emblemColor, std::string icon) {
    const Prompt prompt = AddPrompt(root, std::move(title), std::move(message), emblemColor);
    // An inset of 48 on each side leaves 240 - 96 = 144 units for the icon.
    AddPicture(prompt.emblem, Fill(48), std::move(icon));
    return prompt;
}

void BuildSignIn(GameObject& root) {
    // The component goes on the root first, because the buttons below are given its address. It
    // has to stay there for as long as they can be pressed.
    auto& popup = root.Add<SigninPopUpUi>();
    const Prompt prompt =
        AddPrompt(root, "Welcome to the Crease",
                  "Sign in to keep your career safe, take on other players and climb the weekly leagues.", kBlue);
    // The face fills nearly the whole emblem, with an inset of 8 in place of 48, which is why this
    // prompt uses the overload without an icon.
    AddPicture(prompt.emblem, Fill(8), "coach/face");
    AddButton(prompt.body, kFirstButton, "Skip", ButtonKind::Quiet)
        .onClick.Add(&popup, &SigninPopUpUi::OnClickSkipSignin);
    AddButton(prompt.body, kSecondButton, "Sign in", ButtonKind::Main, "icons/sign_in")
        .onClick.Add(&popup, &SigninPopUpUi::OnClickGoogleSignin);
}

void BuildTerms(GameObject& root) {
    auto& terms = root.Add<TermsAndCondition>();
    terms.privacyPolicyUrl = kPrivacyPolicyUrl;
    const Prompt prompt =
        AddPrompt(root, "Before You Play",
                  "By continuing you accept our Terms of Service and confirm that you have read our Privacy Policy.",
                  kBlue, "icons/info");
    AddButton(prompt.body, kFirstButton, "Privacy Policy", ButtonKind::Quiet)
        .onClick.Add(&terms, &TermsAndCondition::OnPrivacyPolicy);
    AddButton(prompt.body, kSecondButton, "Accept", ButtonKind::Main, "icons/check")
        .onClick.Add(&terms, &TermsAndCondition::OnContinue);
}

void BuildNetworkError(GameObject& root) {
    auto& popup = root.Add<NetworkErrorPopup>();
    // Added ahead of the popup so that it lies behind it. The component gets a reference to it as
    // well.
    popup.bg = AddBackdrop(root);
    const Prompt prompt =
        AddPrompt(root, "No Connection",
                  "We could not reach the server. Check your connection and try again, or carry on with your career.",
                  kRed, "icons/wifi_off");
    // Gives this prompt a canvas of its own instead of leaving it at the holder's order.
    MakeCanvas(root, kNetworkErrorOrder);
    AddButton(prompt.body, kFirstButton, "Play Career", ButtonKind::Secondary)
        .onClick.Add(&popup, &NetworkErrorPopup::ContinueBackToSagaMap);
    AddButton(prompt.body, kSecondButton, "Retry", ButtonKind::Main, "icons/replay")
        .onClick.Add(&popup, &NetworkErrorPopup::RetryConnections);
}

void BuildMaintenance(GameObject& root) {
    auto& popup = root.Add<ServerMaintenence>();
    const Prompt prompt = AddPrompt(
        root, "Under Maintenance", "The groundstaff are at work. Multiplayer will be back in", kOrange, "icons/wrench");
    // The message breaks off at "back in", so it is cut short here to let the time follow directly
    // underneath.
    SetPlace(prompt.message, Fill(320, 30, 20, 320));
    // Starts empty: the component receives the label as _time, to put the remaining time there.
    popup._time = Named("TimeLeft", AddLabel(prompt.body, Fill(320, 160, 20, 190), "", kScore.Left()));
    AddButton(prompt.body, kOnlyButton, "Play Offline").onClick.Add(&popup, &ServerMaintenence::GoToCareerMap);
}

void BuildForceUpdate(GameObject& root) {
    auto& popup = root.Add<ForceUpdate>();
    // Here the component takes the backdrop's object, where NetworkErrorPopup takes what
    // AddBackdrop returns.
    popup.bg = AddBackdrop(root).gameObject;
    const Prompt prompt =
        AddPrompt(root, "Update Required",
                  "A new version of the game is out. Update now to keep playing: your progress stays with you.", kGreen,
                  "icons/update");
    AddButton(prompt.body, kOnlyButton, "Update").onClick.Add(&popup, &ForceUpdate::UpdateClicked);
}

void BuildSignOut(GameObject& root) {
    auto& popup = root.Add<SignOutConfirmPopUp>();
    const Prompt prompt = AddPrompt(
        root, "Sign Out?", "You can still play your career, but you will have to sign in again for multiplayer.", kRed,
        "icons/sign_out");
    AddButton(prompt.body, kFirstButton, "Yes", ButtonKind::Danger)
        .onClick.Add(&popup, &SignOutConfirmPopUp::YesSignOut);
    AddButton(prompt.body, kSecondButton, "Cancel").onClick.Add(&popup, &SignOutConfirmPopUp::CancelSignOut);
}

void BuildReferral(GameObject& root) {
    auto& popup = root.Add<ReferralCode_Pop_UI>();
    const Prompt prompt = AddPrompt(root, "Referral Code", "Did a friend invite you?", kBlue, "icons/players");
    // Raises the message's lower edge from 174 to 340 above the bottom. The input takes the space
    // this frees and ends at 210, still above the buttons.
    SetPlace(prompt.message, Fill(320, 30, 20, 340));
    popup.referralText = AddInput(prompt.body, "FriendsCode", Fill(320, 150, 20, 210), "Enter their code");
    AddButton(prompt.body, kFirstButton, "Skip", ButtonKind::Quiet)
        .onClick.Add(&popup, &ReferralCode_Pop_UI::OnSkipButtonPressed);
    AddButton(prompt.body, kSecondButton, "Verify").onClick.Add(&popup, &ReferralCode_Pop_UI::VerifyReferralCode);
}

void BuildHolder(GameObject& root) {
    // The prompts' common order. The network error replaces it with its own.
    MakeCanvas(root, kPromptOrder);
    auto& holder = root.Add<MultiplayerAccountHandlerUI>();
    // A recipe is a name and a function, so a prompt can be built when it is wanted. To add a
    // prompt, write its build function and give it a recipe here.
    holder._signInPopUpUI.recipe = {"SigninPopUp", &BuildSignIn};
    holder._termsAndCondition.recipe = {"TermsAndCondition", &BuildTerms};
    holder._networkErrorPopUp.recipe = {"NetworkErrorPopup", &BuildNetworkError};
    holder._serverMaintenence.recipe = {"ServerMaintenence", &BuildMaintenance};
    holder._forceUpdate.recipe = {"ForceUpdate", &BuildForceUpdate};
    holder._signOutConfirmPopUp.recipe = {"SignOutConfirmPopUp", &BuildSignOut};
    holder._refferalPopUpUi.recipe = {"ReferralCode_Pop_UI", &BuildReferral};
}

}  // namespace

Template AccountPromptsTemplate() {
    return {"LoginUi", &BuildHolder};
}

}  // namespace brix
