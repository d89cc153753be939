#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/scenes/BackendManagers.h"
#include "content/screens/ScreenCatalogue.h"
#include "engine/core/Time.h"
#include "engine/device/Display.h"
#include "engine/math/Vector.h"
#include "engine/scene/Scenes.h"
#include "game/delivery/ball/BallHit.h"
#include "game/delivery/bowler/BowlerController.h"
#include "game/delivery/bowler/DifficultyManager.h"
#include "game/frame/assets/AdressableAssetLoader.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/scenes/SceneNames.h"
#include "game/frame/screens/ScreenManager.h"
#include "game/frame/startup/NetworkAssetManager.h"
#include "game/frame/startup/ProjectSetting.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/match/cycle/GameCycleManagerBase.h"
#include "game/match/cycle/GameOverTracker.h"
#include "game/match/cycle/ScoreTracker.h"
#include "game/match/room/MultiplayerMatchHandler.h"
#include "platform/ui/FontLibrary.h"
#include "playtest/autoplay/Autoplay.h"
#include "support/EngineTest.h"

namespace brix {

/// Where a thumb goes down on the batting side of the screen, away from every other control.
inline constexpr Vector2 kOpenSpace{1400, 600};
/// A drag this long, just past the length that picks the shot, moves the stick no further: the finger is then on its
/// far rim, the backlift.
inline constexpr float kPick = 6;
/// A swipe this long goes on from the press past the stick's centre to its other rim.
inline constexpr float kSwipeLength = 420;

/// What the bus said about one delivery.
struct BallReport {
    std::vector<int> outcomes;
    int ends = 0;
    std::optional<BallHit> hit;
    bool wasBowled = false;
};

/// The real career scene under the real HUD, entered directly instead of through the start-up and the map.
class MatchTest : public EngineTest {
protected:
    MatchTest() { Boot(); }

    void Boot() {
        Display::SetPixelSize({1280, 720});
        const auto settings = NetworkAssetManager::Load(Assets::Path("settings.json"));
        ProjectSetting::InitializeProjectSetting(settings);
        RegisterContent(settings);
        {
            const BuildScope building;
            GameObject::Create("MultiplayerMatchHandler").Add<MultiplayerMatchHandler>();
            GameObject::Create("AssetLoader").Add<AdressableAssetLoader>();
            AddBackendManagers();
            GameObject::Find("AccountLoginManager")->SetActive(false);
            AddScreenCanvas("Canvas-MainMenu", Screen::SinglePlayerHUD);
        }
        HalvEventHandler::Observers().Add(
            Unowned([this](EventID event, const Payload& payload) { Note(event, payload); }));
        Step(2);
    }

    void StartLevel(int levelIndex) {
        if (Scenes::Unload(kCricketSimScene)) Step(2);
        GlobalVariables::CurrentSelectedLevelIndex = levelIndex;
        Scenes::Load(kCricketSimScene);
        Step(5);
    }

    /// A level without its game cycle: nothing is bowled until the test says so, and no screen interrupts.
    void StartNets(int levelIndex) {
        StartLevel(levelIndex);
        GameCycleManagerBase::Instance->StopAllRoutines();
        GameCycleManagerBase::Instance->SetEnabled(false);
        GameOverTracker::Instance->SetEnabled(false);
    }

    /// Plays until the condition holds, and says whether it did in time.
    bool PlayUntil(const std::function<bool()>& condition, double seconds = 20) {
        for (double played = 0; played < seconds && !condition(); played += frame) {
            autoplay.Step(frame);
            thumb.Step(frame);
            engine->Step(frame);
        }
        return condition();
    }

    void Play(double seconds) {
        PlayUntil([] { return false; }, seconds);
    }

    /// Calls a ball in the nets and lets the bowler run up to bowl it.
    void Call(const std::string& key) {
        ball = {};
        DifficultyManager::Instance->deliveryKeys.fill(key);
        HalvEventHandler::TriggerEvent(EventID::EVENT_BOTH_READY_DELIVERY);
    }

    /// Lets a ball go at once, without the run-up.
    void Release(const std::string& key) {
        BowlerController::Instance->SetEnabled(false);
        Call(key);
        HalvEventHandler::TriggerEvent(EventID::EVENT_BALL2_INPUT_RECEIVED, key);
        HalvEventHandler::TriggerEvent(EventID::EVENT_BOWLER_AT_RELEASE_FRAME, Vector3{});
    }

    const BallReport& PlayOut() {
        PlayUntil([this] { return ball.ends > 0; });
        return ball;
    }

    static Screen CurrentScreen() { return ScreenManager::Instance->GetCurrentScreen(); }

    /// Short frames bring the real clock to a moment on which frames end at 30, 60, 120, 144 and 240 a second alike,
    /// screens that report 60, 120, 240 and 1000 times a second tick, and a physics step ends, so that a gesture
    /// started then is the same reports at every rate, against the same flight. None is long enough to be cut, which
    /// would move the physics steps against the real clock.
    void ToCommonMoment() {
        constexpr double kCommonEnd = 0.5;
        const double end = std::ceil(Time::RealNow() / kCommonEnd) * kCommonEnd;
        while (end - Time::RealNow() > 1e-9) engine->Step(std::min(kFrame, end - Time::RealNow()));
    }
    /// The thumb presses as the next frame ends, and that frame is as long at every rate.
    void StartGesture(const bot::Thumb::Gesture& gesture) {
        ToCommonMoment();
        thumb.Start(gesture);
        thumb.Step(kFrame);
        engine->Step(kFrame);
    }

    double frame = kFrame;
    BallReport ball;
    bot::Thumb thumb{0};
    bot::Autoplay autoplay{1};

private:
    void Note(EventID event, const Payload& payload) {
        if (event == EventID::EVENT_OUTCOME_UPDATE) ball.outcomes.push_back(payload["Outcome"].Get<int>());
        if (event == EventID::EVENT_END_OF_DELIVERY) ++ball.ends;
        if (event == EventID::EVENT_BALL2_CONTACT_WITH_BAT) ball.hit = BallHit::From(payload);
        if (event == EventID::EVENT_BALL2_CONTACT_WITH_STUMP) ball.wasBowled = true;
    }

    platform::FontLibrary fonts;
};

}  // namespace brix
