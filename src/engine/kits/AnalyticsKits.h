#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Action.h"

namespace brix {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::int64_t, std::string> value;
};

using AnalyticsParameters = std::vector<AnalyticsParameter>;

// Like every kit, these are provided through Services and answer on the main loop, on a later frame.

class FirebaseKit {
public:
    virtual ~FirebaseKit() = default;

    /// Answers with what is wrong, or with an empty text when the kit is ready.
    virtual void CheckDependencies(Action<const std::string&> done) = 0;
    virtual void LogEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
};

class MixpanelKit {
public:
    virtual ~MixpanelKit() = default;

    virtual void Initialize(const std::string& token) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void Identify(const std::string& id) = 0;
    /// Names are unique. The kit keeps events that come before Initialize.
    virtual void Track(const std::string& name, const AnalyticsParameters& properties) = 0;
    virtual void SetPeopleProperties(const AnalyticsParameters& properties) = 0;
};

/// Absent on a device that has no advertising id.
class AdvertisingIdKit {
public:
    virtual ~AdvertisingIdKit() = default;

    /// Answers with the id and an error text, one of which is empty.
    virtual void Request(Action<const std::string&, const std::string&> done) = 0;
};

}  // namespace brix
