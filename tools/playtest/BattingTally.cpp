/*
 * Listens to the game's events and adds each to the level that is selected at that moment. Events
 * outside the match scene, or with an index beyond the levels asked for, are ignored.
 */
#include "playtest/BattingTally.h"

#include "game/delivery/ball/BallHit.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/scenes/SceneNames.h"
#include "game/frame/state/BallOutcome.h"
#include "game/frame/state/GlobalVariables.h"
#include "playtest/Observations.h"

namespace brix {

BattingTally::BattingTally(int levelCount) : levels(levelCount) {
    HalvEventHandler::Observers().Add(this, [this](EventID id, const Payload& payload) {
        const int index = GlobalVariables::CurrentSelectedLevelIndex;
        if (observe::SceneName() != kCricketSimScene || index < 0 || index >= std::ssize(levels)) return;
        Level& level = levels[index];
        if (id == EventID::EVENT_END_OF_DELIVERY) {
            ++level.balls;
        } else if (id == EventID::EVENT_BALL2_CONTACT_WITH_BAT) {
            ++level.met;
            // Adds 1 for an edge and 0 otherwise, so `edged` never exceeds `met`.
            level.edged += BallHit::From(payload).quality == ContactQuality::Contact_Quality_2;
        } else if (id == EventID::EVENT_OUTCOME_UPDATE) {
            // One number carries both meanings: the wicket's special value must be sorted out
            // first, or it would be added to the runs.
            const int outcome = payload["Outcome"].Get<int>();
            if (outcome == kOutcomeWicket) {
                ++level.wickets;
            } else {
                level.runs += outcome;
            }
        }
    });
}

}  // namespace brix
