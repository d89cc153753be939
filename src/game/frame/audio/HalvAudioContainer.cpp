/*
 * Resolves a sound id to a clip and hands it to HalvAudioController. Plays and stops share one
 * path: ClipAsset answers at once from its cache or later when a load succeeds, and the controller
 * is looked up only at that moment. The Sounds functions forward to the current container, or do
 * nothing without one.
 */
#include "game/frame/audio/HalvAudioContainer.h"

#include "engine/async/Waits.h"
#include "engine/core/Diagnostics.h"
#include "game/frame/audio/HalvAudioController.h"

namespace brix {
namespace {

/// Hands the clip to `use` once it is there. A sound is never worth failing its caller for, so a fault is only
/// reported.
template <class Use>
void WithClip(AudioClipAsset& clips, HalvAudioClip id, std::string_view where, Use use) {
    Guarded(where, [&] {
        // Holds its own copy of the operation, since a load can finish after this function has
        // returned.
        clips.GetAudioClip(id, Unowned([use](const AudioClip& clip) {
                               if (HalvAudioController::pInstance) use(*HalvAudioController::pInstance, clip);
                           }));
    });
}

}  // namespace

void HalvAudioContainer::PlaySFX(HalvAudioClip id, float volume, bool canLoop) {
    WithClip(ClipAsset, id, "PlaySFX exception e",
             [=](auto& controller, auto& clip) { controller.PlaySFX(clip, volume, canLoop); });
}

void HalvAudioContainer::PlayMusic(HalvAudioClip id, float volume, bool canLoop) {
    WithClip(ClipAsset, id, "PlayMusic exception",
             [=](auto& controller, auto& clip) { controller.PlayMusic(clip, volume, canLoop); });
}

void HalvAudioContainer::PlayMusicWithDelay(HalvAudioClip id, float volume, bool canLoop) {
    constexpr double kDelaySeconds = 0.1;
    // The clip is requested only after the 0.1 seconds, so a load that it still needs adds to the
    // delay.
    CallAfter(kDelaySeconds, {this, [=, this] { PlayMusic(id, volume, canLoop); }});
}

void HalvAudioContainer::StopSFX(HalvAudioClip id) {
    // The controller finds a sound by its clip's key, so even a stop has to resolve the id first,
    // and for a clip never requested before that starts a load.
    WithClip(ClipAsset, id, "StopSFX exception", [](auto& controller, auto& clip) { controller.StopSFX(clip.key); });
}

void HalvAudioContainer::StopMusic(HalvAudioClip id) {
    WithClip(ClipAsset, id, "StopMusic exception",
             [](auto& controller, auto& clip) { controller.StopMusic(clip.key); });
}

void HalvAudioContainer::GetAudioClip(HalvAudioClip id, AudioClipAsset::Completion completion) {
    // Needs no controller and is not guarded, so unlike a play or stop it lets an exception reach
    // the caller.
    ClipAsset.GetAudioClip(id, std::move(completion));
}

void Sounds::Play(HalvAudioClip id, float volume, bool canLoop) {
    if (HalvAudioContainer::Instance) HalvAudioContainer::Instance->PlaySFX(id, volume, canLoop);
}

void Sounds::Stop(HalvAudioClip id) {
    if (HalvAudioContainer::Instance) HalvAudioContainer::Instance->StopSFX(id);
}

void Sounds::PlayMusic(HalvAudioClip id, float volume) {
    if (HalvAudioContainer::Instance) HalvAudioContainer::Instance->PlayMusic(id, volume, true);
}

void Sounds::StopMusic(HalvAudioClip id) {
    if (HalvAudioContainer::Instance) HalvAudioContainer::Instance->StopMusic(id);
}

}  // namespace brix
