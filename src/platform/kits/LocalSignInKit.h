#pragma once

#include "engine/async/Routine.h"
#include "engine/kits/SignInKit.h"

namespace brix::platform {

/// Signs in as the device's profile, with its name and id. Nothing leaves the machine.
class LocalSignInKit final : public SignInKit, public Object {
public:
    void Initialize(const Settings& /*settings*/) override { FinishInitializing(); }
    void SignIn() override { Become(true); }
    void SignOut() override { Become(false); }
    bool IsSignedIn() const override { return isSignedIn; }

    std::string PlayerId() const override;
    std::string DisplayName() const override;
    std::string Email() const override { return {}; }

private:
    Task FinishInitializing();
    Task Become(bool signedIn);

    bool isSignedIn = false;
};

}  // namespace brix::platform
