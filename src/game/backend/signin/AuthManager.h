#pragma once

#include "engine/async/Routine.h"

namespace brix {

struct Reply;

namespace proto {
class ProtoRequestAuth;
class ProtoResponseAccountExist;
}  // namespace proto

/// Logs a signed-in player in to his backend account. At start-up a player who has not reached multiplayer yet goes to
/// the career map instead, and a missing account is only created from there.
class AuthManager {
public:
    static void ReadyForAuthentication();
    /// The authentication request that follows from an account check.
    static proto::ProtoRequestAuth AuthRequestFor(const proto::ProtoResponseAccountExist& account);

private:
    static void RequestAccountExist();
    static void OnAccountChecked(const Reply& reply);
    static void RequestAuth(const proto::ProtoResponseAccountExist& account);
    static void OnAuthenticated(const Reply& reply);
    static Task RequestUpdateMyCountry();

    static inline int counter = 0;  ///< Account checks tried in this pass.
};

}  // namespace brix
