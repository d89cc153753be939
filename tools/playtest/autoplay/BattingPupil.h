#pragma once

#include "playtest/autoplay/Role.h"
#include "playtest/autoplay/Sight.h"

namespace brix::bot {

/// Takes the batting lesson: he watches the guiding hand, then makes the same drag.
class BattingPupil : public Role {
public:
    void Act(Player& player) override;

private:
    Sight guides{"Canvas-Onboarding/GameplayUi/Guides"};
    /// Seconds.
    double watched = 0;
};

}  // namespace brix::bot
