#pragma once

#include <optional>

#include "playtest/autoplay/Role.h"
#include "playtest/autoplay/Sight.h"

namespace brix::bot {

/// Bowls whenever the swipe pad invites it: at the stumps in the tutorial, and with a mix of deliveries in a match.
class Bowler : public Role {
public:
    void Act(Player& player) override;

private:
    void ChooseDelivery(Player& player);
    void Swipe(Player& player, Vector2 ball);

    Sight invitation{"SwipeHint"};
    Sight wicketCount{"Canvas_BowlingTutorial"};
    double idleSince = 0;
    std::optional<int> button;
};

}  // namespace brix::bot
