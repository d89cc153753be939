#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

#include "engine/device/Audio.h"

struct Mix_Chunk;

namespace brix::platform {

/// Plays clips on the machine's sound device.
class MixerAudio final : public AudioOutput {
public:
    /// Null on a machine without a sound device.
    static std::shared_ptr<MixerAudio> Open();
    ~MixerAudio() override;

    Voice Play(const AudioClip& clip, float volume, bool loop) override;
    void SetVolume(Voice voice, float volume) override;
    void Stop(Voice voice) override;
    void SetPaused(bool paused);

private:
    static constexpr int kChannels = 24;

    MixerAudio();
    Mix_Chunk* Load(const AudioClip& clip);
    /// Negative when the voice has given up its channel.
    int ChannelOf(Voice voice) const;

    std::map<std::string, Mix_Chunk*> chunks;
    std::array<Voice, kChannels> voices;
    Voice nextVoice = 0;
};

}  // namespace brix::platform
