#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/Component.h"
#include "game/match/room/MatchEventCheck.h"

namespace brix {

/// Mirrors a continuous value from the room's master, who bats, to the other phone. Outside a room it does nothing.
class StreamObserver : public Component {
public:
    using Values = std::vector<proto::room::Value>;

    /// Names the stream; the same on both phones.
    int View() const { return static_cast<int>(view); }
    virtual Values Write() const = 0;
    /// `lag` is the message's age in seconds. Values of the wrong shape are dropped.
    void Receive(const Values& values, float lag);

protected:
    enum class StreamView { Bat = 1, ShotStick, MovementStick };

    explicit StreamObserver(StreamView view) : view(view) {}

    /// The vector or quaternion at `index`; null when something else is there or a number is not sane.
    template <class Numbers>
    static const Numbers* NumbersAt(const Values& values, std::size_t index) {
        const auto* numbers = index < values.size() ? std::get_if<Numbers>(&values[index]) : nullptr;
        return numbers && std::ranges::all_of(*numbers, IsSaneNumber) ? numbers : nullptr;
    }

private:
    /// False for values that cannot be used.
    virtual bool Read(const Values& values, float lag) = 0;
    /// Each frame on the reading phone, once something has arrived.
    virtual void Follow() = 0;

    void OnStart() override;
    void OnUpdate() override;

    const StreamView view;
    bool hasReceived = false;
};

}  // namespace brix
