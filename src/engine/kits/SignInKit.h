#pragma once

#include <string>

#include "engine/core/Signal.h"

namespace brix {

/// The platform's sign-in service, provided through Services. It answers by its signals, on a later frame.
class SignInKit {
public:
    struct Settings {
        bool cloudSave = true;
        bool autoSignIn = true;
        bool autoCloudLoad = true;
    };

    virtual ~SignInKit() = default;

    Signal<bool> signedInChanged;
    /// A sign-in or a sign-out did not succeed.
    Signal<> signInFailed;
    Signal<> initializeComplete;

    virtual void Initialize(const Settings& settings) = 0;
    virtual void SignIn() = 0;
    virtual void SignOut() = 0;
    virtual bool IsSignedIn() const = 0;

    /// Empty while signed out.
    virtual std::string PlayerId() const = 0;
    virtual std::string DisplayName() const = 0;
    virtual std::string Email() const = 0;
};

}  // namespace brix
