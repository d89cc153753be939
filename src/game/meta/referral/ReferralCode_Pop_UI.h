#pragma once

#include "engine/scene/Component.h"

namespace brix {

class InputField;
class Payload;

/// Asks for a friend's code as a step of the sign-in, which goes on when the prompt closes.
class ReferralCode_Pop_UI : public Component {
public:
    void VerifyReferralCode();
    void OnSkipButtonPressed() { ClosePopUp(); }
    void ClosePopUp();

    Ref<InputField> referralText;

private:
    void OnEnable() override;

    void VerifyReferral(const Payload& isAccepted);
};

}  // namespace brix
