#pragma once

#include <memory>
#include <vector>

#include "playtest/autoplay/Role.h"

namespace brix::bot {

/// A player who plays by touches alone, from what is on the screen, with human delay and error.
class Autoplay {
public:
    explicit Autoplay(std::uint64_t seed);

    /// Null takes his hands off the screen.
    void SetSkill(const Skill* skill);
    /// Null while he is not playing.
    const Skill* GetSkill() const { return roles.empty() ? nullptr : &player.skill; }
    /// Before each frame, with the frame's length in seconds.
    void Step(double frame);

private:
    Player player;
    std::vector<std::unique_ptr<Role>> roles;
};

/// Has him play for as long as it lives. If he is playing already, he keeps his own skill and plays on afterwards.
class TemporarySkill {
public:
    TemporarySkill(Autoplay& autoplay, const Skill& skill) : autoplay(autoplay), wasResting(!autoplay.GetSkill()) {
        if (wasResting) autoplay.SetSkill(&skill);
    }
    TemporarySkill(const TemporarySkill&) = delete;
    TemporarySkill& operator=(const TemporarySkill&) = delete;
    ~TemporarySkill() {
        if (wasResting) autoplay.SetSkill(nullptr);
    }

private:
    Autoplay& autoplay;
    bool wasResting;
};

}  // namespace brix::bot
