#pragma once

#include "engine/ui/CanvasQuery.h"
#include "playtest/autoplay/Role.h"
#include "playtest/autoplay/Sight.h"

namespace brix::bot {

/// Reads the popup between two overs, then taps it away. Popups that offer a choice are left to the script.
class OverChanger : public Role {
public:
    void Act(Player& player) override {
        constexpr double kReadingTime = 1.5;
        if (!popup.Look(player.now)) shownSince = player.now;
        if (player.now - shownSince < kReadingTime) return;
        shownSince = player.now;
        if (const auto button = FindTapPoint("CONTINUE").point) player.right.Tap(*button);
    }

private:
    Sight popup{"OverChange(Clone)"};
    double shownSince = 0;
};

}  // namespace brix::bot
