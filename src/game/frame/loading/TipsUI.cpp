/*
 * Chooses a tip and fades it in with its header each time the view is enabled. The loading type
 * decides the text: matchmaking shows the rules or a random tip, sign-in shows a random tip alone,
 * and the other types keep the text they have. Disabling the view clears the description.
 */
#include "game/frame/loading/TipsUI.h"

#include "engine/math/Random.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/backend/model/HalvServerDataCache.h"
#include "game/frame/util/StringExtensions.h"

namespace brix {
namespace {

constexpr float kFadeSeconds = 0.5F;
constexpr int kMatchesToLearnTheRules = 3;
constexpr char kMatchRules[] = "MATCH RULES: 6 balls and 2 wickets each innings. LET’S GO!";

std::string RandomEntry(const std::vector<std::string>& tips) {
    // Five tips give Range(0, 5), which must leave out its upper bound to yield the indexes 0 to
    // 4. An empty list gives an empty string and is never indexed.
    return tips.empty() ? std::string() : tips[Random::Range(0, static_cast<int>(tips.size()))];
}

// Needs both the tutorial at exactly Step8 and at least three completed matches: with two matches
// the player still reads the rules, with three he gets random tips. The player data cache must
// exist by the time this runs.
bool KnowsTheRules() {
    HalvServerDataCache& player = *HalvServerDataCache::Insatnce;
    return player.GetModeProgressionContainer().GetCurrentCompletedMvpOnboardingStep() == MvpTutorialStep::Step8 &&
           StringExtensions::ToInt(player.GetResponsePlayerStats().matches_Completed) >= kMatchesToLearnTheRules;
}

}  // namespace

TipsUI::TipsUI()
    : authTips{
          "Get ready to play the best multiplayer cricket game",
          "We are preparing your favourite pitch ",
          "Follow your coach's advice to learn quickly ",
          "We use only English willow cricket bats made in UK",
          "We are finding the best cricket coach for you",
      },
      matchMakingTips{
          "Place your fielders in a way that they cover most parts of the ground.",
          "Bowl as per your field placement and increase your chances to win.",
          "You have 6 deliveries! Make them count.",
          "Each ball can be played in a no. of ways! Pick your shots wisely!",
          "While batting, you get only 2 lives! Play cautiously.",
          "Energy gets restored with time! Make sure you come back once energy is full.",
          "Bank on your strength and choose the same after winning a toss.",
          "Timing is the key while playing your shots.",
          "Caution! Bowlers have the ability to move the ball in both directions!!",
          "Keep changing the line and length of your deliveries.",
          "Complete daily quests to win rewards.",
          "Quests are easiest way to earn rewards.",
          "Don't forget to join our Facebook community group.",
          "Meet cricket fans from all over the world in our Facebook group.",
          "Lofted shots are a great way to clear the in-field.",
          "Place the shots in the gaps to score more runs!!",
      } {}

void TipsUI::OnEnable() {
    // Both fades are queued before the text is chosen below; the delay only holds back the change
    // in opacity.
    for (const auto text : {tipsHeader, tipsDescription}) Tweens::Fade(*text, 1, kFadeSeconds).SetDelay(delay);
    if (loadingType == LoadingType::MATCHMAKING) {
        tipsDescription->text = KnowsTheRules() ? RandomEntry(matchMakingTips) : kMatchRules;
    } else if (loadingType == LoadingType::AUTH) {
        // The sign-in tip stands without a header.
        tipsHeader->gameObject->SetActive(false);
        tipsDescription->text = RandomEntry(authTips);
        tipsDescription->gameObject->SetActive(true);
    }
}

void TipsUI::OnStart() {
    if (loadingType == LoadingType::AUTH) {
        tipsDescription->text = RandomEntry(authTips);
    } else {
        // The fade runs towards full opacity, so the description has to start out invisible for it
        // to be seen.
        tipsDescription->color.a = 0;
    }
}

void TipsUI::OnDisable() {
    // The description may be unset or already destroyed when the view goes away.
    if (tipsDescription) tipsDescription->text.clear();
}

}  // namespace brix
