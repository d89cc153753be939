#pragma once

#include <array>

#include "engine/ui/CanvasQuery.h"
#include "playtest/autoplay/Role.h"
#include "playtest/autoplay/Sight.h"

namespace brix::bot {

/// Reads what the bowling tutorial's coach says and taps what he asks for. The result is left to the script.
class BowlingPupil : public Role {
public:
    void Act(Player& player) override {
        constexpr double kReadingTime = 1.5;
        const char* wanted = nullptr;
        for (auto& [panel, button] : prompts) {
            if (panel.Look(player.now)) wanted = button;
        }
        if (!wanted) shownSince = player.now;
        if (player.now - shownSince < kReadingTime) return;
        shownSince = player.now;
        if (const auto point = FindTapPoint(wanted).point) player.right.Tap(*point);
    }

private:
    struct Prompt {
        Sight panel;
        const char* button;
    };

    std::array<Prompt, 5> prompts{{
        {Sight("BowlerChoice/Panel"), "FAST"},
        {Sight("Guides/Welcome"), "Next"},
        {Sight("Guides/ButtonLesson"), "STRAIGHT"},
        {Sight("Guides/Task"), "Next"},
        {Sight("Guides/Praise"), "Next"},
    }};
    double shownSince = 0;
};

}  // namespace brix::bot
