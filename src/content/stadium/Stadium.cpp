#include "content/stadium/Stadium.h"

#include <array>

#include "content/effects/Effects.h"
#include "content/rigs/Figure.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/Model.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/WorldText.h"
#include "engine/scene/GameObject.h"

namespace brix {
namespace {

struct Floodlight {
    const char* name;
    Vector3 turn;
    Color color;
    float intensity;
    bool castsShadows;
};

/// The ground's own light is painted in; these shape the players. The key comes from over the play camera's shoulder.
constexpr std::array kFloodlights{
    Floodlight{"KeyLight", {54, 208, 0}, Color::Hex(0xFFF1DA), 0.95F, true},
    Floodlight{"BackLight", {22, 25, 0}, Color::Hex(0xDCE6FF), 0.8F, false},
};

/// The roof hides the sky below some 15 degrees from the field, and below 5 from the high cameras. Under the horizon it
/// is as dark as the stands, whose joins it shows through.
constexpr std::array kSky{
    Environment::SkyStop{0, Color::Hex(0x101838)},  Environment::SkyStop{3, Color::Hex(0xFF9A55)},
    Environment::SkyStop{11, Color::Hex(0xD8648A)}, Environment::SkyStop{20, Color::Hex(0x7448A4)},
    Environment::SkyStop{34, Color::Hex(0x2A3082)}, Environment::SkyStop{65, Color::Hex(0x0C1440)}};
constexpr Color kHaze = Color::Hex(0x4A55A0);
constexpr float kHazeStart = 30;
constexpr float kHazeEnd = 100;
constexpr float kHazeStrength = 0.3F;

constexpr Vector3 kSightScreenText{0, 2.18F, -24};
constexpr Vector2 kSightScreenTextSize{6.6F, 3};
constexpr Color kSightScreenInk = Color::Hex(0xFFDA19);

/// In front of the stands, where a six's camera sees them, and above the roof for the low game-over cameras.
constexpr std::array kFireworks{Vector3{-13, 8, -16}, Vector3{13, 8, -16}, Vector3{22, 19, -14}, Vector3{-22, 19, -6},
                                Vector3{-6, 19, 36}};
constexpr Vector3 kConfetti{1.2F, 5, -3};

void AddLighting(GameObject& root) {
    for (const Floodlight& floodlight : kFloodlights) {
        GameObject& object = root.AddChild(floodlight.name);
        object.SetLocalEulerAngles(floodlight.turn);
        auto& light = object.Add<Light>();
        light.color = floodlight.color;
        light.intensity = floodlight.intensity;
        light.castsShadows = floodlight.castsShadows;
    }
    auto& environment = root.Add<Environment>();
    environment.sky.assign(kSky.begin(), kSky.end());
    environment.fogColor = kHaze;
    environment.fogStart = kHazeStart;
    environment.fogEnd = kHazeEnd;
    environment.fogStrength = kHazeStrength;
}

WorldText& AddSightScreenText(GameObject& root) {
    GameObject& object = root.AddChild("SightScreenText");
    object.SetLocalPosition(kSightScreenText);
    object.SetLocalEulerAngles({0, 180, 0});
    auto& text = object.Add<WorldText>();
    text.color = kSightScreenInk;
    text.maxSize = kSightScreenTextSize;
    return text;
}

ParticleSystem& Hidden(ParticleSystem& effect) {
    effect.gameObject->SetActive(false);
    return effect;
}

}  // namespace

Stadium Stadium::Build(GameObject* parent) {
    GameObject& root = Model::Load("models/stadium.glb")->Instantiate(parent);
    root.name = "Stadium";
    AddLighting(root);
    return {root, Rigs::Node(root, "Bowl"), Rigs::Node(root, "Crowd"), Rigs::Node(root, "Pitch"),
            AddSightScreenText(root)};
}

StadiumEffects StadiumEffects::Build(GameObject& parent) {
    StadiumEffects effects{.confetti = Hidden(Effects::AddConfetti(parent, kConfetti)),
                           .contactBurst = Hidden(Effects::AddContactBurst(parent))};
    for (const Vector3 place : kFireworks) effects.fireworks.emplace_back(Hidden(Effects::AddFireworks(parent, place)));
    return effects;
}

}  // namespace brix
