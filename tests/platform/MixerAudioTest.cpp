/*
 * Opens the mixer on SDL audio drivers chosen through environment variables: one that does not
 * exist, and one that writes its sound to a file, which the test then reads.
 */
#include "platform/device/MixerAudio.h"

#include <unistd.h>
#include <cstdlib>

#include "engine/device/Files.h"
#include "platform/PlatformError.h"
#include "support/EngineTest.h"

namespace brix {
namespace {

TEST(MixerAudio, WithoutADeviceThereIsNone) {
    setenv("SDL_AUDIODRIVER", "none", 1);
    EXPECT_EQ(platform::MixerAudio::Open(), nullptr);
}

TEST(MixerAudio, AClipIsHeardAndAnEndedVoiceCannotStopIt) {
    const TempFolder folder;
    const std::string recording = folder.Path() + "/sound.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    const auto audio = platform::MixerAudio::Open();
    ASSERT_TRUE(audio);
    EXPECT_THROW(audio->Play({"none"}, 1, false), platform::PlatformError);

    const AudioOutput::Voice ended = audio->Play({"shot"}, 0, true);
    audio->Stop(ended);
    // Both voices start at volume 0, so the recording stays silent unless this one survives the
    // second Stop of the ended voice and is turned up.
    const AudioOutput::Voice playing = audio->Play({"shot"}, 0, true);
    audio->Stop(ended);
    audio->SetVolume(playing, 1);

    const auto isHeard = [&] {
        // A recording that cannot be read yet counts as silent.
        return Files::Read(recording).value_or("").find_first_not_of('\0') != std::string::npos;
    };
    // Waits at most 500 * 20 ms = 10 s.
    for (int tries = 0; tries < 500 && !isHeard(); ++tries) usleep(20'000);
    EXPECT_TRUE(isHeard());
}

}  // namespace
}  // namespace brix
