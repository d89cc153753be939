/*
 * Finds the coach's words in two steps, first the entry for the stage and then the message for the
 * attempt within it, with the same search and fallback for both.
 */
#include "game/tutorial/batting/coach/OnboardingCoachInstructions.h"

#include <algorithm>

namespace brix {
namespace {

template <class Entry, class Test>
const Entry& LastMatchOrFirst(const std::vector<Entry>& entries, Test matches) {
    // Searches from the back: among stages "1", "8" and "8", asking for 8 gives the last entry,
    // and asking for 5 gives the first. The result refers into the list, so it is valid only while
    // the list stays unchanged.
    const auto match = std::find_if(entries.rbegin(), entries.rend(), matches);
    return match != entries.rend() ? *match : entries.at(0);
}

}  // namespace

const CoachInstructions& OnboardingCoachInstructions::GetCoachInstructions(int stage) const {
    // std::stoi throws if the text does not begin with a number.
    return LastMatchOrFirst(coachInstructionsList,
                            [stage](const auto& entry) { return std::stoi(entry.stageIndex) == stage; });
}

const std::string& OnboardingCoachInstructions::GetMessgae(int stage, int attempt) const {
    const auto isAttempt = [attempt](const auto& record) { return record.stageAttemtCount == attempt; };
    return LastMatchOrFirst(GetCoachInstructions(stage).coachInstructionOnAttempt, isAttempt).stageMessgae;
}

}  // namespace brix
