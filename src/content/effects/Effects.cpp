/*
 * Builds each particle effect as a named child object with a ParticleSystem, all through one
 * helper that places the child and hands it a style. The public functions differ only in name and
 * style, so an effect is tuned by its numbers here.
 */
#include "content/effects/Effects.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"

namespace brix::Effects {
namespace {

std::vector<Color> FestiveColors() {
    return {Color::Hex(0xFFDA19), Color::Hex(0xFF4F6D), Color::Hex(0x39C6FF),
            Color::Hex(0x58E07A), Color::Hex(0xC77DFF), Color::Hex(0xFF9130)};
}

ParticleSystem& Add(GameObject& parent, const char* name, Vector3 position, ParticleStyle style) {
    GameObject& object = parent.AddChild(name);
    object.SetLocalPosition(position);
    auto& system = object.Add<ParticleSystem>();
    system.style = std::move(style);
    return system;
}

}  // namespace

// Particles live up to 1.5 s and bursts come every 0.7 s, so up to three bursts overlap: about 330
// particles.
ParticleSystem& AddFireworks(GameObject& parent, Vector3 position) {
    return Add(parent, "Fireworks", position,
               {.burstSize = 110,
                .burstInterval = 0.7F,
                .area = {6, 2.5F, 2},
                .colors = FestiveColors(),
                .speed = {10, 13},
                .lifetime = {1.0F, 1.5F},
                .size = {0.34F, 0.5F},
                .gravity = 2.2F,
                .drag = 1.9F});
}

// Small bursts in quick succession give a steady fall: 3 flakes every 0.025 s make 120 a second,
// so about 540 at most are alive at once.
ParticleSystem& AddConfetti(GameObject& parent, Vector3 position) {
    return Add(parent, "Confetti", position,
               {.shape = ParticleStyle::Shape::Flake,
                .burstSize = 3,
                .burstInterval = 0.025F,
                .area = {4, 1, 4},
                .colors = FestiveColors(),
                .speed = {1, 4},
                .lifetime = {3, 4.5F},
                .size = {0.1F, 0.16F},
                .gravity = 3.2F,
                .drag = 2});
}

// Sets no burstInterval, unlike the two above, as it flashes once instead of repeating.
ParticleSystem& AddContactBurst(GameObject& parent, Vector3 position) {
    return Add(parent, "ContactBurst", position,
               {.burstSize = 26,
                .colors = {Color::Hex(0xFF8A1E)},
                .speed = {2.5F, 6},
                .lifetime = {0.2F, 0.38F},
                .size = {0.035F, 0.06F},
                .gravity = 2,
                .drag = 6});
}

}  // namespace brix::Effects
