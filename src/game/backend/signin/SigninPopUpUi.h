#pragma once

#include "engine/scene/Component.h"

namespace brix {

/// The prompt that lets a signed-out player sign in, or play the career without.
class SigninPopUpUi : public Component {
public:
    void OnClickGoogleSignin();
    void OnClickSkipSignin();

private:
    void OnCreate() override;

    /// The skip has ended the pass, and the prompt is on its way out: a sign-in taken after it would start one that
    /// nobody waits for.
    bool isSkipped = false;
};

}  // namespace brix
