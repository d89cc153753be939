#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace brix {

/// The prompt that asks, once, for the player's consent to the terms.
class TermsAndCondition : public Component {
public:
    std::string privacyPolicyUrl;

    void OnPrivacyPolicy() const;
    void OnContinue();

private:
    void OnEnable() override;

    bool isClicked = false;
};

}  // namespace brix
