#pragma once

#include <string>

#include "engine/core/Action.h"

namespace brix {

/// Tells which link, if any, opened the game.
class DeepLinkKit {
public:
    /// The kit's answer as JSON, and an error text that is empty on success.
    using Answer = Action<const std::string&, const std::string&>;

    virtual ~DeepLinkKit() = default;

    /// Answers with the link's metadata.
    virtual void StartSession(Answer done) = 0;
    /// Answers with the install parameters.
    virtual void SetIdentity(const std::string& id, Answer done) = 0;
    virtual void SendEvent(const std::string& name) = 0;
};

class SocialKit {
public:
    virtual ~SocialKit() = default;

    virtual void Initialize(Action<> done) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;
};

}  // namespace brix
