/*
 * Runs two channels, effects and music, each with its own pool, mute flag and list of live items.
 * Playing takes an item from the pool, starts it and lists it. Stopping only ends the item; the
 * list shrinks when the item's EVENT_SOUND_END comes back to HandleSoundEnd.
 */
#include "game/frame/audio/HalvAudioController.h"

#include <algorithm>

#include "engine/device/Audio.h"
#include "engine/device/Preferences.h"
#include "engine/scene/GameObject.h"
#include "game/frame/audio/AudioItem.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/util/PoolHandler.h"

namespace brix {
namespace {

void BuildAudioItem(GameObject& object) {
    object.Add<AudioSource>();
    object.Add<AudioItem>();
}

}  // namespace

void HalvAudioController::OnCreate() {
    // Subscribed before the instance is published, so no caller can start a sound whose end goes
    // unheard.
    ListenUntilDestroyed(this, EventID::EVENT_SOUND_END, &HalvAudioController::HandleSoundEnd);
    pInstance = this;
}

void HalvAudioController::UpdateSettingOnGameStart() {
    // A missing key reads as 1, so the switch starts on. ToggleVolume writes the result back,
    // which turns a stored 2 into 0.
    ToggleVolume(Preferences::GetInt(kSoundStatusKey, 1) == 1, true, kSoundStatusKey);
    ToggleVolume(Preferences::GetInt(kMusicStatusKey, 1) == 1, false, kMusicStatusKey);
}

void HalvAudioController::ToggleVolume(bool isOn, bool isSFX, const std::string& PlayerPrefsString) {
    Mute(isSFX ? sfx : music, !isOn);
    Preferences::SetInt(PlayerPrefsString, isOn ? 1 : 0);
    Preferences::Save();
}

void HalvAudioController::Play(Channel& channel, const AudioClip& clip, float volume, bool canLoop) {
    const auto pools = PoolHandler::pInstance;
    if (!pools) return;  // The game is shutting down.
    if (!pools->PoolExists(channel.pool)) pools->CreatePool(channel.pool, 1, {"TemplateAudioSource", &BuildAudioItem});
    const Ref<AudioItem> item = pools->SpawnElementFromPool(channel.pool, clip.key, true)->Get<AudioItem>();
    // Restarting a playing item raises its end event, which removes it from the list, so it is
    // added only afterwards. In the other order a playing sound would drop out of the list, beyond
    // the reach of Stop and Mute.
    item->Initialize(clip, volume, canLoop, channel.type, channel.isMuted);
    // An item whose clip ran out while the game was paused is restarted without having announced its end.
    std::erase(channel.items, item);
    channel.items.push_back(item);
}

void HalvAudioController::Stop(const Channel& channel, const std::string& clipName) {
    const auto playing = std::ranges::find_if(
        channel.items, [&](Ref<AudioItem> item) { return item && item->pAudioSource()->clip.key == clipName; });
    if (playing != channel.items.end()) (*playing)->DeInit();
}

void HalvAudioController::StopAll() {
    for (const Channel* channel : {&sfx, &music}) {
        // Walks a copy, because DeInit leads to HandleSoundEnd, which erases from the channel's
        // own list and would invalidate the iterators of this loop.
        for (const auto item : std::vector(channel->items)) {
            if (item) item->DeInit();
        }
    }
}

void HalvAudioController::Mute(Channel& channel, bool mute) {
    // Kept even when nothing is playing, since Play gives the flag to each new item.
    channel.isMuted = mute;
    for (const auto item : channel.items) {
        if (item) item->Mute(mute);
    }
}

void HalvAudioController::HandleSoundEnd(const Payload& payload) {
    const auto item = payload.Get<Ref<AudioItem>>();
    std::erase((item->pAudioType() == SoundType::MUSIC ? music : sfx).items, item);
}

}  // namespace brix
