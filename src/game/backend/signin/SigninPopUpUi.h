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
};

}  // namespace brix
