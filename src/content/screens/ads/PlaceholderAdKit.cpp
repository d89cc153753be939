#include "content/screens/ads/PlaceholderAdKit.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "content/theme/Kit.h"
#include "engine/async/Waits.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/scene/Template.h"

namespace brix {
namespace {

using namespace ui;

constexpr float kVideoSeconds = 5;
constexpr int kSortOrder = 9;
constexpr int kErrorNotStarted = 508;
constexpr int kErrorNoNetwork = 520;

AdKit& Kit() {
    return Services::Get<AdKit>();
}

class VideoPlayback : public Component {
public:
    Ref<Slider> progress;
    Ref<Text> countdown;

    // Serves both the close button and the normal end. The reward is not given here, which is how
    // closing early forfeits it.
    void Close() {
        End();
        Kit().closed();
    }

private:
    void OnStart() override { Kit().impressionSucceeded(AdImpression{"local", 0}); }

    void OnUpdate() override {
        if (!Device::Current().isNetworkReachable) {
            End();
            return Kit().showFailed(kErrorNoNetwork);
        }
        // A long stall counts as one longest frame at most, so it cannot use up the video at a
        // stroke.
        watched += std::min(Time::RealDelta(), Time::kLongestFrame);
        progress->SetValue(watched / kVideoSeconds);
        // Rounds up and never falls below 1: after 0.5 seconds, 4.5 gives 5, and after 4.7
        // seconds, 0.3 is raised to 1.
        countdown->text = fmt::format("Reward in {}", std::ceil(std::max(kVideoSeconds - watched, 1.0F)));
        if (watched < kVideoSeconds) return;
        Kit().rewarded();
        Close();
    }

    void End() {
        // Hides the video at once, whenever the destruction itself takes effect.
        gameObject->SetActive(false);
        gameObject->Destroy();
    }

    float watched = 0;
};

void BuildVideo(GameObject& root) {
    auto& playback = root.Add<VideoPlayback>();
    MakeCanvas(root, kSortOrder);
    AddBackdrop(root);
    AddRays(root, Center(0, 110, 1000, 1000));
    Pulse(AddPicture(root, Center(0, 130, 860, 460), "logo/logo"));
    AddLabel(root, Center(0, -210, 1400, 90), "A word from our sponsor: keep your eye on the ball!", kHeading);
    AddBadge(root, TopLeft(50, 60, 130, 64), "AD", kBlue);
    playback.countdown = AddLabel(root, Bottom(0, 150, 600, 70), "", kHud);
    playback.progress = AddProgressBar(root, Bottom(0, 90, 1100, 36), kYellow);
    AddIconButton(root, "Close video", TopRight(40, 36, 110, 110), "icons/close", ButtonKind::Quiet)
        .onClick.Add(&playback, &VideoPlayback::Close);
}

}  // namespace

void PlaceholderAdKit::ShowRewardedVideo(const std::string& /*placement*/) {
    // One video at a time: a request during playback is ignored and gets no callback of its own.
    if (video) return;
    if (!isInitialized) {
        // Reported through CallAfter, so that the caller gets control back before its failure
        // handler runs.
        CallAfter(0, [] { Kit().showFailed(kErrorNotStarted); });
        return;
    }
    video = Instantiate({"RewardedVideo", &BuildVideo});
    // A change of scene must not remove the video halfway, or the request would end without closed
    // or showFailed.
    video->KeepAcrossScenes();
}

}  // namespace brix
