#pragma once

#include <string>
#include <vector>

namespace brix {

struct CoachInstructionOnAttempt {
    int stageAttemtCount = 0;
    std::string stageMessgae;
};

struct CoachInstructions {
    /// A decimal stage number.
    std::string stageIndex;
    std::vector<CoachInstructionOnAttempt> coachInstructionOnAttempt;
};

/// What the coach says, by stage and attempt. A look-up takes the last match, or else the first entry; it throws when
/// there is no entry at all.
struct OnboardingCoachInstructions {
    std::vector<CoachInstructions> coachInstructionsList;

    const CoachInstructions& GetCoachInstructions(int stage) const;
    const std::string& GetMessgae(int stage, int attempt) const;
};

}  // namespace brix
