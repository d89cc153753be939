/*
 * Builds the banner that calls out a ball's outcome over the match HUD, and runs it. The component
 * sits on the HUD node and not on the banner, so it goes on listening and running its routine
 * while the banner is inactive. Each outcome event other than a dot restarts one routine, which
 * fills in the call, shows the banner, holds it, fades it and hides it again.
 */
#include "content/screens/match/OutcomeBanner.h"

#include <fmt/core.h>

#include "content/screens/match/MatchWidgets.h"
#include "content/theme/Motion.h"
#include "engine/async/Waits.h"
#include "engine/ui/UiTweens.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/match/hud/OutcomeText.h"

namespace brix::ui {
namespace {

constexpr float kHoldSeconds = 0.8F;
constexpr float kWicketHoldSeconds = 1.8F;
constexpr float kFadeSeconds = 0.18F;
constexpr float kPlainRunsScale = 0.55F;

std::string CallOf(int outcome) {
    switch (outcome) {
        case 1: return "1 RUN";
        case kOutcomeFour: return "FOUR!";
        case kOutcomeSix: return "SIX!";
        case kOutcomeWicket: return "OUT!";
        default: return fmt::format("{} RUNS", outcome);
    }
}

class OutcomeBanner final : public Component {
public:
    Ref<GameObject> banner;
    Ref<Image> strip;
    Ref<Image> rays;
    Ref<Text> call;

private:
    void OnEnable() override {
        banner->SetActive(false);
        Listen(this, EventID::EVENT_OUTCOME_UPDATE, [this](const Payload& ball) {
            const int outcome = ball["Outcome"].Get<int>();
            // Returning before the stop below means that a dot ball neither shows a call nor cuts
            // short one that is still up.
            if (outcome == kOutcomeDot) return;
            // An older routine left running would hide the banner in the middle of the new call.
            StopAllRoutines();
            StartRoutine(Announce(outcome));
        });
    }

    Routine Announce(int outcome) {
        const bool isBoundary = outcome == kOutcomeFour || outcome == kOutcomeSix;
        const bool isWicket = outcome == kOutcomeWicket;
        call->text = CallOf(outcome);
        strip->color = OutcomeColor(OutcomeText(outcome));
        rays->gameObject->SetActive(isBoundary);
        banner->SetLocalScale(Vector3::One() * (isBoundary || isWicket ? 1 : kPlainRunsScale));
        // A finished run leaves the group faded to 0, so without this the next call would be
        // invisible.
        GroupOf(banner).alpha = 1;
        banner->SetActive(true);
        co_await Seconds(isWicket ? kWicketHoldSeconds : kHoldSeconds);
        Tweens::Fade(GroupOf(banner), 0, kFadeSeconds);
        // The fade runs beside the routine, which must wait it out before hiding the banner. Plain
        // runs thus stay 0.8 + 0.18 = 0.98 seconds, a wicket 1.98.
        co_await Seconds(kFadeSeconds);
        banner->SetActive(false);
    }
};

}  // namespace

void AddOutcomeBanner(Node hud) {
    auto& announcer = hud->Add<OutcomeBanner>();
    GameObject& banner = Hidden(AddNode(hud, "OutcomeBanner", Center(0, -230, 640, 180)));
    GameObject& face = AddNode(banner, "Face");
    // The pop-in goes on this inner node because Announce sets the scale of the outer one.
    PopIn(face);
    announcer.banner = banner;
    announcer.rays = AddPicture(face, Sized(760, 760), "fx/rays", kYellow.WithAlpha(0.7F));
    Revolve(announcer.rays, 9);

    BoxStyle slanted = PillBox(kWhite);
    slanted.radius = 20;
    slanted.slant = 0.2F;
    slanted.shadowBlur = 24;
    slanted.shadowOffset = {0, -10};
    slanted.shadowColor = kInk.WithAlpha(0.5F);
    announcer.strip = AddBox(face, Fill(), slanted);
    BoxStyle flash = FlatBox(kYellow, 6);
    flash.slant = slanted.slant;
    AddBox(face, LeftStrip(-42, 24, 22), flash);
    AddBox(face, RightStrip(-42, 24, 22), flash);
    announcer.call = AddLabel(face, Fill(30, 0, 30, 0), "", kHero);
}

}  // namespace brix::ui
