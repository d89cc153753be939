#pragma once

#include <string>
#include <vector>

#include "engine/assets/AssetTypes.h"
#include "engine/scene/Component.h"

namespace brix {

class AudioItem;
class Payload;

/// Plays clips on pooled items, and applies the player's two switches: one for sound effects, one for music.
class HalvAudioController : public Component {
public:
    enum class SoundType { SFX, MUSIC };

    static constexpr char SFX_POOL[] = "SFX";
    static constexpr char MUSIC_POOL[] = "MUSIC";
    /// The preferences that hold the switches: 1 or missing is on, anything else off.
    static constexpr char kSoundStatusKey[] = "SoundStatus";
    static constexpr char kMusicStatusKey[] = "MusicStatus";

    static inline Ref<HalvAudioController> pInstance;

    void PlaySFX(const AudioClip& clip, float volume, bool canLoop) { Play(sfx, clip, volume, canLoop); }
    void PlayMusic(const AudioClip& clip, float volume, bool canLoop) { Play(music, clip, volume, canLoop); }
    void StopSFX(const std::string& clipName) { Stop(sfx, clipName); }
    void StopMusic(const std::string& clipName) { Stop(music, clipName); }
    void StopAll();

    /// Sets a switch and stores it under that preference key.
    void ToggleVolume(bool isOn, bool isSFX, const std::string& PlayerPrefsString);
    bool pMuteSFX() const { return sfx.isMuted; }
    bool pMuteMusic() const { return music.isMuted; }
    /// These store nothing.
    void MuteSFX(bool mute) { Mute(sfx, mute); }
    void MuteMusic(bool mute) { Mute(music, mute); }

private:
    struct Channel {
        SoundType type;
        const char* pool;
        std::vector<Ref<AudioItem>> items;  ///< The live ones, in the order started.
        bool isMuted = false;
    };

    void OnCreate() override;
    void OnStart() override { UpdateSettingOnGameStart(); }
    void UpdateSettingOnGameStart();
    void HandleSoundEnd(const Payload& payload);
    static void Play(Channel& channel, const AudioClip& clip, float volume, bool canLoop);
    static void Stop(const Channel& channel, const std::string& clipName);
    static void Mute(Channel& channel, bool mute);

    Channel sfx{SoundType::SFX, SFX_POOL};
    Channel music{SoundType::MUSIC, MUSIC_POOL};
};

}  // namespace brix
