/*
 * Holds one player's state and the roles that act on it by moving his two fingers. An empty role
 * list is what marks him as not playing, though his clock runs on.
 */
#include "playtest/autoplay/Autoplay.h"

#include "playtest/autoplay/Batter.h"
#include "playtest/autoplay/BattingPupil.h"
#include "playtest/autoplay/Bowler.h"
#include "playtest/autoplay/BowlingPupil.h"
#include "playtest/autoplay/OverChanger.h"

namespace brix::bot {

Autoplay::Autoplay(std::uint64_t seed) {
    player.random = RandomGenerator(seed);
}

void Autoplay::SetSkill(const Skill* skill) {
    if (!skill) {
        roles.clear();
        player.right.Lift();
        player.left.Lift();
        return;
    }
    player.skill = *skill;
    // Roles in play keep their progress; only the skill changes.
    if (!roles.empty()) return;
    roles.push_back(std::make_unique<Batter>());
    roles.push_back(std::make_unique<Bowler>());
    roles.push_back(std::make_unique<BowlingPupil>());
    roles.push_back(std::make_unique<OverChanger>());
    roles.push_back(std::make_unique<BattingPupil>());
}

void Autoplay::Step(double frame) {
    player.frame = frame;
    // Roles decide first, so a drag begun now already advances in this frame.
    for (const auto& role : roles) role->Act(player);
    player.right.Step(frame);
    player.left.Step(frame);
    player.now += frame;
}

}  // namespace brix::bot
