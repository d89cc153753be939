#pragma once

#include "engine/scene/Component.h"

namespace brix {

/// The prompt that asks whether the player really wants to sign out.
class SignOutConfirmPopUp : public Component {
public:
    void YesSignOut();
    void CancelSignOut();
};

}  // namespace brix
