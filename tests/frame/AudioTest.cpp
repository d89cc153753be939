/*
 * Checks the game's audio against a fake output that keeps a map of sounding voices instead of
 * making noise. A test starts the persistent scene, plays clips directly or raises match events,
 * and then compares a text snapshot of clip names and volumes. The fake output is shared with the
 * engine through Services, so what the audio managers do to it is what the test reads back. Stored
 * preferences have to be set before the start, because the switches are read from them.
 */
#include <fmt/core.h>

#include <map>

#include "FrameTest.h"
#include "content/scenes/AudioManagers.h"
#include "engine/core/Services.h"
#include "engine/device/Audio.h"
#include "engine/device/Preferences.h"
#include "engine/scene/Scenes.h"
#include "game/frame/audio/CricketSimSoundManager.h"
#include "game/frame/audio/HalvAudioContainer.h"
#include "game/frame/audio/HalvAudioController.h"
#include "game/frame/scenes/SceneNames.h"
#include "game/frame/state/ContactQuality.h"

namespace brix {
namespace {

using enum HalvAudioClip;

struct Speaker : AudioOutput {
    // Handles count up from 1 and are never reused, so the order of the map is the order of
    // starting. The third argument is ignored: a voice stays in the map until Stop, however short
    // its clip is.
    Voice Play(const AudioClip& clip, float volume, bool) override {
        voices[++last] = {clip.key, volume};
        return last;
    }
    void SetVolume(Voice voice, float volume) override {
        // Without the check, operator[] would bring a stopped voice back as an entry with an empty
        // clip name.
        if (voices.contains(voice)) voices[voice].second = volume;
    }
    void Stop(Voice voice) override { voices.erase(voice); }

    Voice last = 0;
    std::map<Voice, std::pair<std::string, float>> voices;
};

class AudioTest : public FrameTest {
protected:
    void Start() {
        // The output is provided before any scene loads, so the managers made there find this one.
        Services::Provide<AudioOutput>(speaker);
        Scenes::Register(kPersistentScene, &AddAudioManagers);
        Scenes::Register(kCricketSimScene, [] { Make<CricketSimSoundManager>(); });
        Scenes::Load(kPersistentScene);
        Step(3);
    }

    /// What is heard two frames on, oldest first.
    std::string Heard() {
        Step(2);
        std::string heard;
        for (const auto& [voice, sound] : speaker->voices) heard += fmt::format("{} {}; ", sound.first, sound.second);
        return heard;
    }

    std::shared_ptr<Speaker> speaker = std::make_shared<Speaker>();
};

TEST_F(AudioTest, EverySoundHasAClipThatPlaysOnceAtATimeAndEndsByItself) {
    Start();
    // The index serves both as the enum value and as the place in the name table, so the two must
    // keep the same order from zero.
    for (std::size_t id = 0; id < std::size(kHalvAudioClipNames); ++id) {
        SCOPED_TRACE(kHalvAudioClipNames[id]);
        for (int again = 0; again < 2; ++again) {
            Sounds::Play(static_cast<HalvAudioClip>(id));
            Step();
        }
        // This asserts rather than expects, because the next line dereferences begin(), which an
        // empty map does not allow.
        ASSERT_EQ(speaker->voices.size(), 1U);
        // The speaker never ends a voice itself, so silence after the clip's length means that the
        // game called Stop.
        Run(AudioClip{speaker->voices.begin()->second.first}.Length() + 0.3, 0.1);
        EXPECT_EQ(Heard(), "");
    }
    // The clips ran one after another, so a single child shows that the pool reuses a finished
    // source.
    EXPECT_EQ(GameObject::Find("PoolHandler")->ChildCount(), 1);
}

TEST_F(AudioTest, TheStoredSwitchesMuteEachKind) {
    // A stored 2 reads back as 0 after the start and mutes sounds, while the unset music switch
    // becomes 1. The default of -1 would reveal a missing key.
    Preferences::SetInt("SoundStatus", 2);
    Start();
    EXPECT_EQ(Preferences::GetInt("SoundStatus", -1), 0);
    EXPECT_EQ(Preferences::GetInt("MusicStatus", -1), 1);
    Sounds::PlayMusic(AUDIO_CLIP_HOME_SCREEN_MUSIC);
    // A muted sound still gets a voice, at volume 0, and its requested 0.5 comes back once the
    // switch is turned on.
    Sounds::Play(AUDIO_CLIP_STADIUM_AMBIENCE, 0.5F, true);
    EXPECT_EQ(Heard(), "home_music 1; stadium_ambience 0; ");

    HalvAudioController::pInstance->ToggleVolume(true, true, "SoundStatus");
    HalvAudioController::pInstance->ToggleVolume(false, false, "MusicStatus");
    EXPECT_EQ(Heard(), "home_music 0; stadium_ambience 0.5; ");
    EXPECT_EQ(Preferences::GetInt("MusicStatus", -1), 0);
}

TEST_F(AudioTest, AMatchHasItsOwnSoundsAndTakesThemAlong) {
    Start();
    Sounds::PlayMusic(AUDIO_CLIP_HOME_SCREEN_MUSIC);
    Step(2);
    Scenes::Load(kCricketSimScene);
    EXPECT_EQ(Heard(), "stadium_ambience 0.4; ");
    Raise(EventID::EVENT_BALL2_CONTACT_WITH_BAT, PayloadTable{{"ContactQuality", ContactQuality::Contact_Quality_2}});
    EXPECT_EQ(Heard(), "stadium_ambience 0.4; shot 1; crowd_cheer 0.3; ");
    // An outcome of 6 lifts the cheer from 0.3 to 1, and one crowd_cheer entry remains instead of
    // two overlapping.
    Raise(EventID::EVENT_OUTCOME_UPDATE, PayloadTable{{"Outcome", 6}});
    Raise(EventID::EVENT_ON_MOVEMENT_JOYSTICK_DOWN);
    EXPECT_EQ(Heard(), "stadium_ambience 0.4; shot 1; crowd_cheer 1; footwork 0.8; ");
    Scenes::Unload(kCricketSimScene);
    EXPECT_EQ(Heard(), "shot 1; ");
}

}  // namespace
}  // namespace brix
