/*
 * Answers each request a frame late: the coroutines wait for the next frame before they change the
 * state and report it, so the caller's own code has run on by then.
 */
#include "platform/kits/LocalSignInKit.h"

#include "engine/async/Waits.h"
#include "engine/device/Device.h"

namespace brix::platform {

std::string LocalSignInKit::PlayerId() const {
    return isSignedIn ? "player-" + Device::Current().uniqueId : "";
}

std::string LocalSignInKit::DisplayName() const {
    return isSignedIn ? Device::Current().profileName : "";
}

Task LocalSignInKit::FinishInitializing() {
    co_await NextFrame();
    initializeComplete();
}

Task LocalSignInKit::Become(bool signedIn) {
    co_await NextFrame();
    isSignedIn = signedIn;
    signedInChanged(signedIn);
}

}  // namespace brix::platform
