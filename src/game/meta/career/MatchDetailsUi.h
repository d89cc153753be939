#pragma once

#include <string>

#include "game/meta/career/LevelDetailsPopup.h"

namespace brix {

class ObjectivesUi;
enum class MatchCategory;

/// Shows a career level before it is played: the chase, the objectives and what they pay.
class MatchDetailsUi : public LevelDetailsPopup {
public:
    static std::string GetMatchTypeInString(MatchCategory category);

    Ref<Text> matchName;
    Ref<Text> oversCompleted;
    Ref<Text> target;
    Ref<Text> currentScore;
    Ref<Text> matchObjective;
    std::vector<Ref<ObjectivesUi>> objectives;

private:
    void ShowLevel(int starCount) override;
};

}  // namespace brix
