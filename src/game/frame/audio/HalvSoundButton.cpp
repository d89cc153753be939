/*
 * Ties the click sound to the object's Button or, if it has none, to its Toggle.
 */
#include "game/frame/audio/HalvSoundButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/frame/audio/HalvAudioContainer.h"

namespace brix {
namespace {

void PlayClick() {
    Sounds::Play(HalvAudioClip::AUDIO_CLIP_BUTTON_CLICK);
}

}  // namespace

void HalvSoundButton::OnStart() {
    if (auto* button = gameObject->Get<Button>()) {
        button->onClick.Add(this, &PlayClick);
    } else if (auto* toggle = gameObject->Get<Toggle>()) {
        toggle->onValueChanged.Add(this, &HalvSoundButton::OnToggled);
    }
}

void HalvSoundButton::OnToggled() {
    // The exchange returns the old flag: false on the first change, which stays silent, and true
    // on later ones.
    if (std::exchange(didIgnoreFirstToggle, true)) PlayClick();
}

}  // namespace brix
