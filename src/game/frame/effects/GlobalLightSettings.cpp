/*
 * Writes two fixed values, an ambient colour and a shadow distance, into the current render
 * settings on start; both setters are static, so either can be applied again without an instance.
 */
#include "game/frame/effects/GlobalLightSettings.h"

#include "engine/render/Environment.h"
#include "game/frame/util/HalvaneUtils.h"

namespace brix {
namespace {

constexpr Color kAmbientColor = HalvaneUtils::ColorRGB(181, 192, 212);
constexpr float kShadowDistance = 70;

}  // namespace

void GlobalLightSettings::OnStart() {
    SetSceneLightingSettings();
    SetShadowQualitySettings();
}

void GlobalLightSettings::SetSceneLightingSettings() {
    RenderSettings::Current().ambientColor = kAmbientColor;
}

void GlobalLightSettings::SetShadowQualitySettings() {
    RenderSettings::Current().shadowDistance = kShadowDistance;
}

}  // namespace brix
