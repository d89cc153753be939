/*
 * Finds the wording and the analytics prefix of a quest objective in one constant table. The three
 * getters take the objective as a plain number and share a single lookup, so they agree on which
 * row an objective has. An id without a row is answered with the texts of the first row, not with
 * an error.
 */
#include <algorithm>

#include "game/meta/quests/QuestDataContainer.h"

namespace brix {
namespace {

using enum QuestObjectiveId;

// One row of the table. The pointers refer to string literals, which live as long as the program.
// The "[ ]" in a description marks the place of the target number, and the getter returns it
// unfilled.
struct ObjectiveTexts {
    QuestObjectiveId objective;
    const char* description;
    const char* title;
    // QuestTracker::GetAnalyticsQuestId puts a difficulty code behind this: "q33_" with code "m"
    // becomes "q33_m".
    const char* analyticsPrefix;
};

/// The first row stands in for every objective that has none.
constexpr ObjectiveTexts kTexts[] = {
    {NONE, "none", "none", "q0_"},
    {COMPLETE_MATCHES, "Complete [ ] matches", "Seasoned", "q33_"},
    {SCORE_TOTAL_OF_RUN, "Score a total of [ ] runs", "Run Machine", "q1_"},
    {HIT_BOUNDARIES, "Hit [ ] boundaries", "Boundary Hunter", "q5_"},
    {TAKE_TOTAL_OF_WICKETS, "Take a total of [ ] wickets", "Strike Bowler", "q21_"},
    {WIN_MATCHES, "Win [ ] matches", "Icon of Success", "q34_"},
    {BOWL_DOT_BALLS, "Bowl [ ] dot balls", "Unplayable ", "q24_ "},
    {HIT_SIXES, "Hit [ ] sixes", "Aggressor", "q7_"},
    {HIT_FOURS, "Hit [ ] fours", "Traditionalist", "q9_"},
    {TAKE_TOTAL_OF_WICKETS_SPINNER, "Take a total of [ ] wickets using spinner", "Spin King", "q22_"},
    {BOWL_DOT_BALLS_SPINNER, "Bowl [ ] dot balls using spinner", "Deciever", "q25_"},
    {BOWL_DOT_BALLS_FASTBOWLER, "Bowl [ ] dot balls using fast bowlers", "Fast and Fury", "q26_"},
    {SCORE_TOTAL_OF_RUN_SPINNER, "Score a total of [ ] runs against spinners", "Lucky Spin", "q3_"},
    {HIT_SIXES_FASTBOWLER, "Hit [ ] sixes against fast bowler", "Paceball Master", "q13_"},
    {BOWL_CONSECUTIVE_DOT_BALLS, "Bowl [ ] consecutive dot balls", "Connect the Dots", "q27_"},
    {BOWL_CONSECUTIVE_DOT_BALLS_FASTBOWLER, "Bowl [ ] consecutive dot balls using fast bowler", "Fast Lane", "q29_"},
    {BOWL_CONSECUTIVE_DOT_BALLS_SPINNER, "Bowl [ ] consecutive dot balls using spinner", "Turn the Tides", "q28_"},
    {TAKE_TOTAL_OF_WICKETS_FASTBOWLER, "Take a total of [ ] wickets using fast bowlers", "Speed Gun", "q23_"},
    {SCORE_TOTAL_OF_RUN_FASTBOWLER, "Score a total of [ ] runs against fast bowlers", "Pacemaker", "q4_"},
    {CONCEDE_FEWER_THAN_RUNS_IN_AN_OVER, "Concede fewer than [ ] runs in an over", "Run Stopper", "q30_"},
    {CONCEDE_FEWER_THAN_RUNS_IN_AN_OVER_FASTBOWLER, "Concede fewer than [ ] runs using a fast bowler in an over",
     "Restrictions", "q32_"},
    {HIT_CONSECUTIVE_BOUNDARIES, "Hit [ ] consecutive boundaries", "Master Blaster", "q6_"},
    {HIT_SIXES_SPINNER, "Hit [ ] sixes against spinners", "Spin Specialist", "q11_"},
    {HIT_FOURS_FASTBOWLER, "Hit [ ] fours against fast bowler", "Quick Shots", "q17_"},
    {CONCEDE_FEWER_THAN_RUNS_IN_AN_OVER_SPINNER, "Concede fewer than [ ] runs using a spinner in an over",
     "Containment", "q31_"},
    {HIT_FOURS_SPINNER, "Hit [ ] fours against spinners", "Spinner's Doom", "q15_"},
    {WIN_CONSECUTIVE_MATCHES, "Win [ ] consecutive matches", "Win Streak", "q35_"},
    {HIT_BOUNDARIES_FASTBOWLER, "Hit [ ] boundaries against fast bowlers", "Fast Forward", "q20_"},
    {HIT_BOUNDARIES_SPINNER, "Hit [ ] boundaries against spinners", "Spin Weaver", "q19_"},
    {HIT_CONSECUTIVE_SIXES, "Hit [ ] consectutive sixes", "6s in a row", "q8_"},
    {HIT_CONSECUTIVE_FOURS, "Hit [ ] consecutive fours", "4s in a row", "q10_"},
    {HIT_CONSECUTIVE_SIXES_SPINNER, "Hit [ ] consecutive sixes against a spinner", "Nightmare of Spin", "q12_"},
    {HIT_CONSECUTIVE_SIXES_FASTBOWLER, "Hit [ ] consecutive sixes against a fastbowler", "Speed Killer", "q14_"},
    {SCORE_TOTAL_OF_RUN_IN_AN_OVER, "Score a total of [ ] runs in a over", "Run Rate King", "q2_"},
    {REFER_FRIENDS, "Refer [ ] Friends", "Make Friends", "w1"},
};

// Searches from the top and compares only the objective, so rows may stand in any order after the
// first. NONE has to stay first, since that row is the fallback: CONCEDE_RUNS, for example, has no
// row and gets "none". If an objective were listed twice, the upper row would win. The returned
// reference points into the constant table and stays valid.
const ObjectiveTexts& TextsOf(int id) {
    const auto* row = std::ranges::find(kTexts, static_cast<QuestObjectiveId>(id), &ObjectiveTexts::objective);
    return row == std::end(kTexts) ? kTexts[0] : *row;
}

}  // namespace

// The id of HIT_SIXES gives "Hit [ ] sixes"; an unknown id gives "none", never an empty string.
std::string QuestDataContainer::GetQuestObjectiveDescription(int id) {
    return TextsOf(id).description;
}

std::string QuestDataContainer::GetQuestObjectiveTitle(int id) {
    return TextsOf(id).title;
}

// An unknown id gives "q0_", the prefix of NONE, so such quests share one prefix in the analytics.
std::string QuestDataContainer::GetAnalyticsQuestString(int id) {
    return TextsOf(id).analyticsPrefix;
}

}  // namespace brix
