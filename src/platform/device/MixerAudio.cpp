/*
 * Plays clips through SDL_mixer on a fixed set of channels. Open brings up the audio subsystem and
 * the device, or returns null. Play loads a clip into a cache, takes a free channel and hands out
 * a Voice number; SetVolume and Stop turn that number back into a channel through ChannelOf, so a
 * voice whose channel has gone to another sound is ignored.
 */
#include "platform/device/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>
#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/math/Math.h"
#include "platform/PlatformError.h"

namespace brix::platform {
namespace {

/// The format of the sound files. In any other, the first use of each clip would stall a frame to resample it.
constexpr int kSampleRate = 22050;
constexpr int kSpeakers = 1;
// At 22,050 samples a second, 512 last about 23 ms.
constexpr int kBufferSamples = 512;

/// Sound libraries complain at length on standard error about each device that they do not find.
class QuietStandardError {
public:
    QuietStandardError() {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~QuietStandardError() {
        dup2(saved, STDERR_FILENO);
        close(saved);
    }

private:
    // Initialised before the constructor's body runs, so it copies the real standard error, not
    // /dev/null.
    int saved = dup(STDERR_FILENO);
};

int MixerVolume(float volume) {
    return math::RoundToInt(math::Clamp01(volume) * MIX_MAX_VOLUME);
}

}  // namespace

std::shared_ptr<MixerAudio> MixerAudio::Open() {
    const QuietStandardError quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    if (Mix_OpenAudioDevice(kSampleRate, MIX_DEFAULT_FORMAT, kSpeakers, kBufferSamples, nullptr, 0) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::shared_ptr<MixerAudio>(new MixerAudio());
}

MixerAudio::MixerAudio() {
    voices.fill(kNoVoice);
    Mix_AllocateChannels(kChannels);
}

MixerAudio::~MixerAudio() {
    for (const auto& [key, chunk] : chunks) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioOutput::Voice MixerAudio::Play(const AudioClip& clip, float volume, bool loop) {
    Mix_Chunk* chunk = Load(clip);
    // Negative when all 24 channels are busy: the new sound is then dropped, and nothing that
    // plays is cut off.
    const int channel = Mix_GroupAvailable(-1);
    if (channel < 0) return kNoVoice;
    Mix_Volume(channel, MixerVolume(volume));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return kNoVoice;
    return voices.at(channel) = nextVoice++;
}

void MixerAudio::SetVolume(Voice voice, float volume) {
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

void MixerAudio::Stop(Voice voice) {
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_HaltChannel(channel);
}

void MixerAudio::SetPaused(bool paused) {
    paused ? Mix_Pause(-1) : Mix_Resume(-1);
}

Mix_Chunk* MixerAudio::Load(const AudioClip& clip) {
    // A reference into the map, so the loaded chunk is kept for the next call.
    Mix_Chunk*& chunk = chunks[clip.key];
    if (!chunk) chunk = Mix_LoadWAV(Assets::Path(clip.File()).c_str());
    if (!chunk) throw PlatformError("missing or unreadable asset: " + Assets::Path(clip.File()));
    return chunk;
}

int MixerAudio::ChannelOf(Voice voice) const {
    const auto found = std::ranges::find(voices, voice);
    // Channels not used yet hold kNoVoice, so a search for it would find one; hence the separate
    // check.
    return voice == kNoVoice || found == voices.end() ? -1 : static_cast<int>(found - voices.begin());
}

}  // namespace brix::platform
